add_executable(tickora_address_lists_bench ${CMAKE_CURRENT_LIST_DIR}/address_lists_bench.cpp
                                           ${CMAKE_CURRENT_LIST_DIR}/address_sample.cpp)
target_link_libraries(tickora_address_lists_bench PRIVATE tickora_addresses tickora_bench_support tickora_positions_files)
