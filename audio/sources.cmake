target_sources(coopla_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/midi_events.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_effects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_position.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_slots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_system.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tune_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tune_preparation.cpp
)
