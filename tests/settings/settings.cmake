tickora_test(tickora_settings_tests
    ${CMAKE_CURRENT_LIST_DIR}/settings_password_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings_start_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings_dialogs_test.cpp)
target_link_libraries(tickora_settings_tests PRIVATE tickora_test_support)
tickora_qt_host_run(tickora_settings_tests)
