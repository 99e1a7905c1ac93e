target_sources(tickora_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/aktein.cpp
    ${CMAKE_CURRENT_LIST_DIR}/aktueb.cpp)
