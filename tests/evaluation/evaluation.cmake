tickora_test(tickora_evaluation_files_tests
    ${CMAKE_CURRENT_LIST_DIR}/detail_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/quick_info_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/position_statistics_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/texts_test.cpp)
target_link_libraries(tickora_evaluation_files_tests PRIVATE tickora_evaluation_files)

tickora_test(tickora_evaluation_dialogs_tests ${CMAKE_CURRENT_LIST_DIR}/detail_dialog_test.cpp
                                             ${CMAKE_CURRENT_LIST_DIR}/dialogs_test.cpp)
target_link_libraries(tickora_evaluation_dialogs_tests PRIVATE tickora_test_support)

tickora_test(tickora_evaluation_pdf_test ${CMAKE_CURRENT_LIST_DIR}/detail_pdf_test.cpp ${CMAKE_CURRENT_LIST_DIR}/pdf_test.cpp)
target_link_libraries(tickora_evaluation_pdf_test PRIVATE tickora_test_support tickora_qt)

tickora_test(tickora_evaluation_script_tests ${CMAKE_CURRENT_LIST_DIR}/detail_script_test.cpp)
target_link_libraries(tickora_evaluation_script_tests PRIVATE tickora_test_support)
tickora_qt_host_run(tickora_evaluation_script_tests)
