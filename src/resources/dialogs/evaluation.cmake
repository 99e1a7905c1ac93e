target_sources(tickora_resources PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/aktges.cpp
    ${CMAKE_CURRENT_LIST_DIR}/aktqui.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gesueb.cpp)
