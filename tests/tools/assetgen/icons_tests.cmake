# Tests of the game's icon.
target_sources(coopla-assetgen-tests PRIVATE icons_test.cpp)
