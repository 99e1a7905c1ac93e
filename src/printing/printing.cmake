# Page arithmetic, list columns, print kinds and the profile: plain C++.
target_sources(tickora_files PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/list_columns.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/print_kinds.cpp
    ${CMAKE_CURRENT_LIST_DIR}/profile.cpp)

# The print run, its primitives, the printouts and the print layout dialog.
target_sources(tickora_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/drucken.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drumenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/list_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/print_primitives.cpp
    ${CMAKE_CURRENT_LIST_DIR}/print_run.cpp
    ${CMAKE_CURRENT_LIST_DIR}/printer_choice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/printouts_positions.cpp)
