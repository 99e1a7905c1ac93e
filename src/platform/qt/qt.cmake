target_sources(tickora_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/combo_items_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/control_fit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialog_font.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialog_widget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/font_mapping.cpp
    ${CMAKE_CURRENT_LIST_DIR}/group_frame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/list_box_view.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_widget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qpainter_surface.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_host.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_http.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_keys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_run.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_script_input.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tab_layout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_contrast.cpp)
