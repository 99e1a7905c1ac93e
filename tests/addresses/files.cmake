tickora_test(tickora_addresses_files_tests
    ${CMAKE_CURRENT_LIST_DIR}/address_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/address_output_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bank_and_form_test.cpp)
target_link_libraries(tickora_addresses_files_tests PRIVATE tickora_addresses_files)
