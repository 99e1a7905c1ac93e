target_sources(tickora_resources PRIVATE ${CMAKE_CURRENT_LIST_DIR}/grafik.cpp ${CMAKE_CURRENT_LIST_DIR}/grlayout.cpp)
