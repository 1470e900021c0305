# Tests of the game screen's panel pictures (cpgame.dat).
target_sources(coopla-assetgen-tests PRIVATE
  game_datafile_test.cpp
)
target_compile_definitions(coopla-assetgen-tests PRIVATE
  COOPLA_GAME_DATAFILE="${COOPLA_GAME_DATAFILE}")
