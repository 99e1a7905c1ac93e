tickora_test(tickora_depots_files_tests
    ${CMAKE_CURRENT_LIST_DIR}/depot_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/depot_lists_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/entry_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fees_and_amounts_test.cpp)
target_link_libraries(tickora_depots_files_tests PRIVATE tickora_depots_files tickora_resources)
tickora_test(tickora_depot_dialogs_tests
    ${CMAKE_CURRENT_LIST_DIR}/buy_calculation_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/depot_definition_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/depot_entries_test.cpp)
target_link_libraries(tickora_depot_dialogs_tests PRIVATE tickora_test_support)
tickora_test(tickora_depot_print_tests ${CMAKE_CURRENT_LIST_DIR}/depot_print_test.cpp)
target_link_libraries(tickora_depot_print_tests PRIVATE tickora_test_support tickora_qt)
tickora_qt_host_run(tickora_depot_dialogs_tests)
