target_sources(tickora_resources PRIVATE ${CMAKE_CURRENT_LIST_DIR}/laufwerk.cpp)
