target_sources(tickora_files PRIVATE ${CMAKE_CURRENT_LIST_DIR}/entry_file_name.cpp)
