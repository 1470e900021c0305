# The tile exit data is built into the level library so that tests and tools
# have a catalogue without the datafile.
set(COOPLA_TILE_EXITS_FILE ${CMAKE_SOURCE_DIR}/assets/tiles/tile_exits.txt)
file(READ ${COOPLA_TILE_EXITS_FILE} COOPLA_TILE_EXITS_TEXT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${COOPLA_TILE_EXITS_FILE})
configure_file(${CMAKE_CURRENT_LIST_DIR}/builtin_tile_exits.cpp.in
               ${CMAKE_BINARY_DIR}/generated/level/builtin_tile_exits.cpp @ONLY)
target_sources(coopla_level PRIVATE ${CMAKE_BINARY_DIR}/generated/level/builtin_tile_exits.cpp)
