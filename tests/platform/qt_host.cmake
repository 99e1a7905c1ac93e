tickora_test(tickora_qt_tests
    ${CMAKE_CURRENT_LIST_DIR}/qt_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_surface_test.cpp)
target_link_libraries(tickora_qt_tests PRIVATE tickora_qt)
