tickora_test(tickora_qt_tests
    ${CMAKE_CURRENT_LIST_DIR}/qt_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_surface_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_tab_layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_dialog_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_host_test.cpp)
target_link_libraries(tickora_qt_tests PRIVATE tickora_qt Qt6::Test)
list(JOIN TICKORA_DECLARED_FONTS "|" declared_fonts)
target_compile_definitions(tickora_qt_tests PRIVATE TICKORA_DECLARED_FONTS="${declared_fonts}")

# The main window's place and the keyboard focus on a real X server without a window manager.
find_program(TICKORA_XVFB_RUN xvfb-run)
if(TICKORA_XVFB_RUN)
    add_executable(tickora_qt_screen_tests ${CMAKE_CURRENT_LIST_DIR}/qt_screen_test.cpp)
    target_link_libraries(tickora_qt_screen_tests PRIVATE tickora_qt GTest::gtest Qt6::Test)
    add_test(NAME QtScreen.OnAnXServerWithoutAWindowManager
             COMMAND ${TICKORA_XVFB_RUN} -a -s "-screen 0 1024x768x24" $<TARGET_FILE:tickora_qt_screen_tests>)
    set_tests_properties(QtScreen.OnAnXServerWithoutAWindowManager
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb")
endif()
