# Tests of the sprite pictures (cpsprite.dat and docs/sprites.png).
target_sources(coopla-assetgen-tests PRIVATE
  sprites_datafile_test.cpp
  sprites_pictures_test.cpp
  sprites_preview_test.cpp
  sprites_source_test.cpp
)
target_compile_definitions(coopla-assetgen-tests PRIVATE
  COOPLA_SPRITE_DATAFILE="${COOPLA_SPRITE_DATAFILE}")
