target_sources(tickora_files PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/number_format.cpp
    ${CMAKE_CURRENT_LIST_DIR}/position_file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/price_file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/price_inventory.cpp)
