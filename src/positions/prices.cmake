target_sources(tickora_files PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/day_entries.cpp
    ${CMAKE_CURRENT_LIST_DIR}/day_store.cpp
    ${CMAKE_CURRENT_LIST_DIR}/price_input.cpp
    ${CMAKE_CURRENT_LIST_DIR}/price_lists.cpp)
target_sources(tickora_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/aktein.cpp
    ${CMAKE_CURRENT_LIST_DIR}/aktueb.cpp
    ${CMAKE_CURRENT_LIST_DIR}/price_paging.cpp)
