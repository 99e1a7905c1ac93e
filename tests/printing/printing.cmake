tickora_test(printing_pure_test ${CMAKE_CURRENT_LIST_DIR}/page_model_test.cpp)
target_link_libraries(printing_pure_test PRIVATE tickora_printing_files)

tickora_test(printing_test
    ${CMAKE_CURRENT_LIST_DIR}/drumenu_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/primitives_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/printouts_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/print_run_test.cpp)
target_link_libraries(printing_test PRIVATE tickora_test_support)

tickora_test(printing_pdf_test ${CMAKE_CURRENT_LIST_DIR}/pdf_print_test.cpp)
target_link_libraries(printing_pdf_test PRIVATE tickora_test_support tickora_qt)
tickora_qt_host_run(printing_test)
