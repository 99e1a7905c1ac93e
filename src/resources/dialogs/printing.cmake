target_sources(tickora_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/drucken.cpp)
