add_executable(tickora_detail_information_bench ${CMAKE_CURRENT_LIST_DIR}/detail_information_bench.cpp)
target_link_libraries(tickora_detail_information_bench PRIVATE tickora_sample_data tickora_bench_support tickora_evaluation
                                                               tickora_qt)
