tickora_test(tickora_quotes_files_tests ${CMAKE_CURRENT_LIST_DIR}/quote_files_test.cpp)
target_link_libraries(tickora_quotes_files_tests PRIVATE tickora_quotes_files)
target_include_directories(tickora_quotes_files_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../positions
                           ${CMAKE_CURRENT_LIST_DIR}/../exchange)
