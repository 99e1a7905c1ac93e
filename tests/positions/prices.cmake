tickora_test(tickora_prices_tests
    ${CMAKE_CURRENT_LIST_DIR}/day_entries_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/day_store_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/price_input_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/price_lists_test.cpp)
target_link_libraries(tickora_prices_tests PRIVATE tickora_positions_files)

tickora_test(tickora_price_dialogs_tests ${CMAKE_CURRENT_LIST_DIR}/price_dialogs_test.cpp
             ${CMAKE_CURRENT_LIST_DIR}/price_entry_editor_test.cpp)
target_link_libraries(tickora_price_dialogs_tests PRIVATE tickora_test_support)
tickora_qt_host_run(tickora_price_dialogs_tests)
