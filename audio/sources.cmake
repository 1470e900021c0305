target_sources(coopla_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/music.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_effects.cpp
)
