tickora_test(tickora_quotes_files_tests ${CMAKE_CURRENT_LIST_DIR}/quote_files_test.cpp)
target_link_libraries(tickora_quotes_files_tests PRIVATE tickora_quotes_files)
target_include_directories(tickora_quotes_files_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../positions
                           ${CMAKE_CURRENT_LIST_DIR}/../exchange)

tickora_test(tickora_quotes_tests ${CMAKE_CURRENT_LIST_DIR}/price_fetch_test.cpp ${CMAKE_CURRENT_LIST_DIR}/local_server.cpp)
target_link_libraries(tickora_quotes_tests PRIVATE tickora_quotes tickora_qt)
target_include_directories(tickora_quotes_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../positions
                           ${CMAKE_CURRENT_LIST_DIR}/../exchange)

# The command line test runs the program itself.
tickora_test(tickora_quotes_command_tests ${CMAKE_CURRENT_LIST_DIR}/fetch_command_test.cpp
             ${CMAKE_CURRENT_LIST_DIR}/local_server.cpp)
target_include_directories(tickora_quotes_command_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../positions
                           ${CMAKE_CURRENT_LIST_DIR}/../exchange)
target_link_libraries(tickora_quotes_command_tests PRIVATE tickora_positions_files)
target_compile_definitions(tickora_quotes_command_tests PRIVATE TICKORAX="$<TARGET_FILE:tickorax>")
add_dependencies(tickora_quotes_command_tests tickorax)

tickora_test(tickora_quotes_dialogs_tests ${CMAKE_CURRENT_LIST_DIR}/quote_dialogs_test.cpp
             ${CMAKE_CURRENT_LIST_DIR}/local_server.cpp)
target_link_libraries(tickora_quotes_dialogs_tests PRIVATE tickora_test_support)
target_include_directories(tickora_quotes_dialogs_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../positions
                           ${CMAKE_CURRENT_LIST_DIR}/../exchange)
tickora_qt_host_run(tickora_quotes_dialogs_tests)
