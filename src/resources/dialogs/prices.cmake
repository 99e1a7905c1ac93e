target_sources(tickora_resources PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/aktein.cpp
    ${CMAKE_CURRENT_LIST_DIR}/aktueb.cpp)
