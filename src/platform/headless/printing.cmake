# The printer that tests use.
target_sources(tickora_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/recording_printer.cpp)
