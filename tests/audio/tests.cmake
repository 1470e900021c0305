# Listening aid, not part of `all`: see music/render_audio.sh.
add_executable(coopla_audio_render EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/music/audio_render.cpp)
target_link_libraries(coopla_audio_render PRIVATE coopla_audio)
