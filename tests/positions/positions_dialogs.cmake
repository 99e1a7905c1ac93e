tickora_test(tickora_position_dialog_tests
    ${CMAKE_CURRENT_LIST_DIR}/position_helpers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/price_deletion_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/position_definition_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/price_lists_dialogs_test.cpp)
target_link_libraries(tickora_position_dialog_tests PRIVATE tickora_test_support)
tickora_qt_host_run(tickora_position_dialog_tests)
