target_sources(tickora_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/string_table.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bitmaps.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu.cpp)
