# Pure helpers of the position dialogs.
target_sources(tickora_files PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/list_lines.cpp
    ${CMAKE_CURRENT_LIST_DIR}/position_names.cpp
    ${CMAKE_CURRENT_LIST_DIR}/price_deletion.cpp)

# The dialogs.
target_sources(tickora_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/aktall.cpp
    ${CMAKE_CURRENT_LIST_DIR}/aktdef.cpp
    ${CMAKE_CURRENT_LIST_DIR}/auswahl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/loeschen.cpp)
