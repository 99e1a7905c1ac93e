target_sources(tickora_resources PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/kursabrf.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kursquel.cpp)
