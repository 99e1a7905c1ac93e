tickora_test(tickora_shell_tests
    ${CMAKE_CURRENT_LIST_DIR}/startup_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/directory_guard_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/odd_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialog_services_test.cpp)
target_link_libraries(tickora_shell_tests PRIVATE tickora_test_support)
