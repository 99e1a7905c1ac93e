# The help file, its assembly, the way the program opens it, and the files that install it for a desktop.
tickora_test(tickora_help_tests
    ${CMAKE_CURRENT_LIST_DIR}/help_page_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help_topics_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help_request_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/icon_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/viewer_test.cpp)
target_include_directories(tickora_help_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_link_libraries(tickora_help_tests PRIVATE tickora_help_page tickora_icon_files tickora_resources
                      tickora_test_support Qt6::Gui)
target_compile_definitions(tickora_help_tests PRIVATE TICKORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                           TICKORA_HELP_PAGE="${TICKORA_HELP_PAGE}")
add_dependencies(tickora_help_tests tickora_help)

# `cmake --install` into a fresh prefix: the program, its help file, the desktop entry and the icons land in
# their XDG places, and the installed program finds its help file there.
add_test(NAME install_puts_program_help_and_desktop_entry_in_place
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${PROJECT_BINARY_DIR})
