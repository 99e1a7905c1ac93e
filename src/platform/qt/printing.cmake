# The printer service over QPrinter.
target_sources(tickora_qt PRIVATE ${CMAKE_CURRENT_LIST_DIR}/qt_printer.cpp)
