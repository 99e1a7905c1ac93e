tickora_test(tickora_backup_files_tests ${CMAKE_CURRENT_LIST_DIR}/data_backup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/restore_test.cpp)
target_link_libraries(tickora_backup_files_tests PRIVATE tickora_backup_files)
tickora_test(tickora_backup_tests ${CMAKE_CURRENT_LIST_DIR}/laufwerk_test.cpp ${CMAKE_CURRENT_LIST_DIR}/ruecksp_test.cpp)
target_link_libraries(tickora_backup_tests PRIVATE tickora_test_support tickora_backup_files)
tickora_qt_host_run(tickora_backup_tests)
