tickora_test(tickora_qt_tests
    ${CMAKE_CURRENT_LIST_DIR}/qt_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_surface_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_tab_layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_dialog_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_host_test.cpp)
target_link_libraries(tickora_qt_tests PRIVATE tickora_qt Qt6::Test)
