target_sources(tickora_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/font_mapping.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qpainter_surface.cpp)
