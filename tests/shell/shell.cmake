tickora_test(tickora_shell_tests
    ${CMAKE_CURRENT_LIST_DIR}/startup_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/directory_guard_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/odd_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/failed_append_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialog_services_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/typed_input_test.cpp)
target_link_libraries(tickora_shell_tests PRIVATE tickora_test_support)
tickora_qt_host_run(tickora_shell_tests)

# The program itself, called as a shell user calls it.
tickora_test(tickora_program_call_tests ${CMAKE_CURRENT_LIST_DIR}/program_call_test.cpp)
target_compile_definitions(tickora_program_call_tests PRIVATE TICKORAX="$<TARGET_FILE:tickorax>"
                           TICKORA_MAN_PAGE="${PROJECT_SOURCE_DIR}/man/tickorax.1"
                           TICKORA_CSV_DOCS="${PROJECT_SOURCE_DIR}/docs/csv.md")
add_dependencies(tickora_program_call_tests tickorax)

# The program itself, started without a display.
tickora_test(tickora_no_display_tests ${CMAKE_CURRENT_LIST_DIR}/no_display_test.cpp)
target_compile_definitions(tickora_no_display_tests PRIVATE TICKORAX="$<TARGET_FILE:tickorax>")
add_dependencies(tickora_no_display_tests tickorax)
