tickora_test(tickora_core_tests
    ${CMAKE_CURRENT_LIST_DIR}/atomic_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cp1252_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dates_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/file_change_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/period_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings_input_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings_store_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_lines_test.cpp)
target_link_libraries(tickora_core_tests PRIVATE tickora_core)
