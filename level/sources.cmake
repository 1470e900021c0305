target_sources(coopla_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tile_catalogue.cpp
)
