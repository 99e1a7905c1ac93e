tickora_test(charts_pure_test
    ${CMAKE_CURRENT_LIST_DIR}/chart_values_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/chart_texts_test.cpp)
target_link_libraries(charts_pure_test PRIVATE tickora_charts_files)

tickora_test(charts_engine_test ${CMAKE_CURRENT_LIST_DIR}/chart_engine_test.cpp)
target_link_libraries(charts_engine_test PRIVATE tickora_charts tickora_platform)

tickora_test(charts_window_test ${CMAKE_CURRENT_LIST_DIR}/chart_window_test.cpp)
target_link_libraries(charts_window_test PRIVATE tickora_test_support)

tickora_test(charts_pdf_test ${CMAKE_CURRENT_LIST_DIR}/chart_pdf_test.cpp)
target_link_libraries(charts_pdf_test PRIVATE tickora_test_support tickora_qt)
tickora_qt_host_run(charts_window_test)
