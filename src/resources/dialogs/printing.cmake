target_sources(tickora_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/drucken.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drumenu.cpp)
