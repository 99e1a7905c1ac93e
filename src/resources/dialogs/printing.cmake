target_sources(tickora_resources PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/drucken.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drumenu.cpp)
