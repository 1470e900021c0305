# The tile pictures: cptiles.dat and cptanim.dat (part of `datfiles`) and
# docs/tiles.png, docs/tiles-recoloured.png (part of `docs-pictures`). The
# tiles follow the paths of the game's tile catalogue, so the generator
# links the game's core library.

target_sources(coopla-assetgen-lib PRIVATE
  lib/tiles/tiles_commands.cpp
  lib/tiles/tiles_datafile.cpp
  lib/tiles/tiles_egg_tiles.cpp
  lib/tiles/tiles_faces.cpp
  lib/tiles/tiles_interchanges.cpp
  lib/tiles/tiles_junctions.cpp
  lib/tiles/tiles_layout.cpp
  lib/tiles/tiles_obstacles.cpp
  lib/tiles/tiles_painter.cpp
  lib/tiles/tiles_paths.cpp
  lib/tiles/tiles_pictures.cpp
  lib/tiles/tiles_pipes.cpp
  lib/tiles/tiles_preview.cpp
  lib/tiles/tiles_preview_levels.cpp
  lib/tiles/tiles_preview_recoloured.cpp
  lib/tiles/tiles_preview_squares.cpp
  lib/tiles/tiles_preview_support.cpp
  lib/tiles/tiles_routing.cpp
  lib/tiles/tiles_fittings.cpp
  lib/tiles/tiles_taps.cpp
)
target_link_libraries(coopla-assetgen-lib PUBLIC coopla_level)

set(COOPLA_TILE_DATAFILE ${COOPLA_DATFILES_DIR}/cptiles.dat)
set(COOPLA_TILE_ANIMATION_DATAFILE ${COOPLA_DATFILES_DIR}/cptanim.dat)
file(GLOB COOPLA_TILE_SOURCES CONFIGURE_DEPENDS
  ${COOPLA_ASSETS_DIR}/tiles/*.txt ${COOPLA_ASSETS_DIR}/tiles/pictures/*.txt)

add_custom_command(
  OUTPUT ${COOPLA_TILE_DATAFILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${COOPLA_DATFILES_DIR}
  COMMAND coopla-assetgen datafile cptiles ${COOPLA_TILE_DATAFILE} --assets ${COOPLA_ASSETS_DIR}
  DEPENDS coopla-assetgen ${COOPLA_TILE_SOURCES}
  COMMENT "Generating datfiles/cptiles.dat"
  VERBATIM)
add_custom_command(
  OUTPUT ${COOPLA_TILE_ANIMATION_DATAFILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${COOPLA_DATFILES_DIR}
  COMMAND coopla-assetgen datafile cptanim ${COOPLA_TILE_ANIMATION_DATAFILE}
  DEPENDS coopla-assetgen
  COMMENT "Generating datfiles/cptanim.dat"
  VERBATIM)
add_custom_target(tile-datafiles DEPENDS ${COOPLA_TILE_DATAFILE} ${COOPLA_TILE_ANIMATION_DATAFILE})
add_dependencies(datfiles tile-datafiles)

add_custom_target(docs-pictures-tiles
  COMMAND coopla-assetgen docs-tiles ${COOPLA_REPO_DIR}/docs --global ${COOPLA_GLOBAL_DATAFILE}
          --tiles ${COOPLA_TILE_DATAFILE} --tile-animations ${COOPLA_TILE_ANIMATION_DATAFILE}
  DEPENDS datfiles ${COOPLA_GLOBAL_DATAFILE} ${COOPLA_TILE_DATAFILE} ${COOPLA_TILE_ANIMATION_DATAFILE}
  COMMENT "Drawing the tile contact sheets into docs/"
  VERBATIM)
add_dependencies(docs-pictures docs-pictures-tiles)
