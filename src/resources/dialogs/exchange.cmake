target_sources(tickora_resources PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/csvaus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/csvein.cpp)
