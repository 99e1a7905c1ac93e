tickora_test(tickora_platform_tests
    ${CMAKE_CURRENT_LIST_DIR}/dialog_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drives_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recording_surface_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/script_parse_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/script_runner_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_and_keys_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/waiting_test.cpp)
target_link_libraries(tickora_platform_tests PRIVATE tickora_platform)
