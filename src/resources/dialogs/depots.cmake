target_sources(tickora_resources PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/depdef.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gebuehr.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kaufen.cpp)
