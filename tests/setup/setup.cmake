tickora_test(tickora_setup_files_tests
    ${CMAKE_CURRENT_LIST_DIR}/configuration_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/directory_check_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/slot_block_test.cpp)
target_link_libraries(tickora_setup_files_tests PRIVATE tickora_setup_files)
target_compile_definitions(tickora_setup_files_tests PRIVATE TICKORA_SETUP_BINARY="$<TARGET_FILE:setup>"
                                                              TICKORA_SETUP_CONFIG_BINARY="$<TARGET_FILE:setup-config>")
add_dependencies(tickora_setup_files_tests setup setup-config)

tickora_test(tickora_setup_tests
    ${CMAKE_CURRENT_LIST_DIR}/installer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/setup_window_test.cpp)
target_link_libraries(tickora_setup_tests PRIVATE tickora_setup)
