target_sources(tickora_resources PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/about.cpp
    ${CMAKE_CURRENT_LIST_DIR}/akttag.cpp
    ${CMAKE_CURRENT_LIST_DIR}/akttyp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/date_group.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hingrund.cpp
    ${CMAKE_CURRENT_LIST_DIR}/password.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pwabfrag.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zeitraum.cpp)
