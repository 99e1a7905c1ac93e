# The settings dialogs and the password.
target_sources(tickora_files PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/date_fields.cpp
    ${CMAKE_CURRENT_LIST_DIR}/profile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/standard_password.cpp)

target_sources(tickora_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/about.cpp
    ${CMAKE_CURRENT_LIST_DIR}/akttag.cpp
    ${CMAKE_CURRENT_LIST_DIR}/akttyp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/date_edit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hingrund.cpp
    ${CMAKE_CURRENT_LIST_DIR}/password.cpp
    ${CMAKE_CURRENT_LIST_DIR}/password_digest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pwabfrag.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zeitraum.cpp)
