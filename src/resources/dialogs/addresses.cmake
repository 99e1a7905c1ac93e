target_sources(tickora_resources PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/adress.cpp
    ${CMAKE_CURRENT_LIST_DIR}/adrueb.cpp
    ${CMAKE_CURRENT_LIST_DIR}/adrwahl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/druadar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kontnam.cpp
    ${CMAKE_CURRENT_LIST_DIR}/strsuch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uebfor.cpp)
