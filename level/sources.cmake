# The tile exit data is built into the library so that tests and tools have
# a catalogue without the datafile.
set(COOPLA_TILE_EXITS_FILE ${CMAKE_SOURCE_DIR}/assets/tiles/tile_exits.txt)
file(READ ${COOPLA_TILE_EXITS_FILE} COOPLA_TILE_EXITS_TEXT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${COOPLA_TILE_EXITS_FILE})
configure_file(${CMAKE_CURRENT_LIST_DIR}/builtin_tile_exits.cpp.in
               ${CMAKE_BINARY_DIR}/generated/level/builtin_tile_exits.cpp @ONLY)

target_sources(coopla_core PRIVATE
  ${CMAKE_BINARY_DIR}/generated/level/builtin_tile_exits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/directions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_completeness.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_corners.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_drawing_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_drawing_boards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_drawing_corners.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_drawing_cset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_drawing_layers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_drawing_shadows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_drawing_square.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_editing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_group.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_info.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_overview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_picture_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_pipe_laying.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_queries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_resize.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_square.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pipe_paths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pmg_conversion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pmg_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pmg_records.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pmg_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tile_catalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tile_datafile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tile_exit_source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tile_index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tile_properties.cpp
)
