target_sources(tickora_resources PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/aktdep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/aktdpl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/depdef.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gebuehr.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kaufen.cpp)
