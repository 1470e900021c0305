target_sources(coopla_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/game_link.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sprite_data.cpp
)
