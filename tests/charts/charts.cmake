tickora_test(charts_pure_test
    ${CMAKE_CURRENT_LIST_DIR}/chart_values_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/chart_texts_test.cpp)
target_link_libraries(charts_pure_test PRIVATE tickora_charts_files)

tickora_test(charts_engine_test ${CMAKE_CURRENT_LIST_DIR}/chart_engine_test.cpp)
target_link_libraries(charts_engine_test PRIVATE tickora_charts tickora_platform)
