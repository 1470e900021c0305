# The sprite pictures: cpsprite.dat (part of `datfiles`) and docs/sprites.png
# (part of `docs-pictures`).

target_sources(coopla-assetgen-lib PRIVATE
  lib/sprites/sprites_datafile.cpp
  lib/sprites/sprites_draw.cpp
  lib/sprites/sprites_effects.cpp
  lib/sprites/sprites_eggs.cpp
  lib/sprites/sprites_fowl.cpp
  lib/sprites/sprites_layout.cpp
  lib/sprites/sprites_particles.cpp
  lib/sprites/sprites_pickups.cpp
  lib/sprites/sprites_preview.cpp
  lib/sprites/sprites_radioactive.cpp
  lib/sprites/sprites_source.cpp
)

set(COOPLA_SPRITE_DATAFILE ${COOPLA_DATFILES_DIR}/cpsprite.dat)
file(GLOB COOPLA_SPRITE_SOURCES CONFIGURE_DEPENDS ${COOPLA_ASSETS_DIR}/sprites/*.txt)

add_custom_command(
  OUTPUT ${COOPLA_SPRITE_DATAFILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${COOPLA_DATFILES_DIR}
  COMMAND coopla-assetgen datafile cpsprite ${COOPLA_SPRITE_DATAFILE} --assets ${COOPLA_ASSETS_DIR}
  DEPENDS coopla-assetgen ${COOPLA_SPRITE_SOURCES}
  COMMENT "Generating datfiles/cpsprite.dat"
  VERBATIM)
add_custom_target(cpsprite-datafile DEPENDS ${COOPLA_SPRITE_DATAFILE})
add_dependencies(datfiles cpsprite-datafile)

add_custom_target(docs-pictures-sprites
  COMMAND coopla-assetgen docs-sprites ${COOPLA_REPO_DIR}/docs
          --global ${COOPLA_GLOBAL_DATAFILE} --sprites ${COOPLA_SPRITE_DATAFILE}
  DEPENDS datfiles ${COOPLA_GLOBAL_DATAFILE} ${COOPLA_SPRITE_DATAFILE}
  COMMENT "Drawing the sprite contact sheet into docs/"
  VERBATIM)
add_dependencies(docs-pictures docs-pictures-sprites)
