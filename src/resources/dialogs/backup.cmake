target_sources(tickora_resources PRIVATE ${CMAKE_CURRENT_LIST_DIR}/laufwerk.cpp ${CMAKE_CURRENT_LIST_DIR}/ruecksp.cpp)
