# Tests of the tile pictures (cptiles.dat, cptanim.dat, docs/tiles*.png).
target_sources(coopla-assetgen-tests PRIVATE
  tiles_datafile_test.cpp
  tiles_layout_test.cpp
  tiles_loader_test.cpp
  tiles_pictures_test.cpp
  tiles_preview_test.cpp
)
target_compile_definitions(coopla-assetgen-tests PRIVATE
  COOPLA_TILE_DATAFILE="${COOPLA_TILE_DATAFILE}"
  COOPLA_TILE_ANIMATION_DATAFILE="${COOPLA_TILE_ANIMATION_DATAFILE}"
  COOPLA_GAME_DIR="${COOPLA_GAME_DIR}")
