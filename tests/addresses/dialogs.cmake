tickora_test(tickora_addresses_dialog_tests
    ${CMAKE_CURRENT_LIST_DIR}/address_lists_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/address_management_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/address_print_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bank_connections_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/payment_form_test.cpp)
target_link_libraries(tickora_addresses_dialog_tests PRIVATE tickora_test_support)

tickora_test(tickora_addresses_pdf_tests ${CMAKE_CURRENT_LIST_DIR}/address_pdf_test.cpp)
target_link_libraries(tickora_addresses_pdf_tests PRIVATE tickora_test_support tickora_qt)
tickora_qt_host_run(tickora_addresses_dialog_tests)
