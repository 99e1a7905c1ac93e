target_sources(tickora_platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/headless_host.cpp
    ${CMAKE_CURRENT_LIST_DIR}/paint_transcript.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recording_surface.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run_script.cpp
    ${CMAKE_CURRENT_LIST_DIR}/script.cpp
    ${CMAKE_CURRENT_LIST_DIR}/script_runner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/transcript.cpp
)
