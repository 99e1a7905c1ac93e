# Pure parts of the shell kept by the main-window code.
target_sources(tickora_files PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/inventory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program_directory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/version1_conversion.cpp)

target_sources(tickora_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/application.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialog_services.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drawing_resources.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program.cpp)
