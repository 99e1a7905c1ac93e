tickora_test(tickora_exchange_files_tests
    ${CMAKE_CURRENT_LIST_DIR}/csv_reading_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/price_import_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/price_export_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/regular_import_test.cpp)
target_link_libraries(tickora_exchange_files_tests PRIVATE tickora_exchange_files)
target_include_directories(tickora_exchange_files_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../positions)

tickora_test(tickora_exchange_tests
    ${CMAKE_CURRENT_LIST_DIR}/command_line_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/exchange_dialogs_test.cpp)
target_link_libraries(tickora_exchange_tests PRIVATE tickora_exchange tickora_test_support)
target_include_directories(tickora_exchange_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../positions)
# The command line test runs the program itself.
target_compile_definitions(tickora_exchange_tests PRIVATE TICKORAX="$<TARGET_FILE:tickorax>")
add_dependencies(tickora_exchange_tests tickorax)
tickora_qt_host_run(tickora_exchange_tests)
