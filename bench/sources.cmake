add_library(tickora_sample_data STATIC ${CMAKE_CURRENT_LIST_DIR}/sample_data.cpp)
target_include_directories(tickora_sample_data PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tickora_sample_data PUBLIC tickora_positions_files)

add_executable(tickora-sample-data ${CMAKE_CURRENT_LIST_DIR}/make_sample_data.cpp)
target_link_libraries(tickora-sample-data PRIVATE tickora_sample_data)

add_library(tickora_bench_support STATIC ${CMAKE_CURRENT_LIST_DIR}/plain_read.cpp)
target_include_directories(tickora_bench_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tickora_bench_support PUBLIC tickora_core benchmark::benchmark)

add_executable(tickora_files_bench ${CMAKE_CURRENT_LIST_DIR}/files_bench.cpp)
target_link_libraries(tickora_files_bench PRIVATE tickora_sample_data tickora_bench_support)
