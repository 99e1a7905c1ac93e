tickora_test(tickora_positions_files_tests
    ${CMAKE_CURRENT_LIST_DIR}/entry_parsing_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/entry_runs_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/number_format_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/position_change_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/position_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/price_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/price_inventory_test.cpp)
target_link_libraries(tickora_positions_files_tests PRIVATE tickora_positions_files)
