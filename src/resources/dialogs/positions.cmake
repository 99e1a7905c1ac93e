target_sources(tickora_resources PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/aktall.cpp
    ${CMAKE_CURRENT_LIST_DIR}/aktdef.cpp
    ${CMAKE_CURRENT_LIST_DIR}/auswahl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/loeschen.cpp)
