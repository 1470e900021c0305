target_sources(coopla_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/music_player_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_effects_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_position_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_slots_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_system_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tune_control_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tune_preparation_test.cpp
)

# Listening aid, not part of `all`: see render_audio.sh.
add_executable(coopla_audio_render EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/audio_render.cpp)
target_link_libraries(coopla_audio_render PRIVATE coopla_core)
