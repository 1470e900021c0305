# The game screen's panel: cpgame.dat (part of `datfiles`) and
# docs/game-panel.png (part of `docs-pictures`). The icons show the
# creatures and eggs of the sprite pictures.

target_sources(coopla-assetgen-lib PRIVATE
  lib/game/game_commands.cpp
  lib/game/game_datafile.cpp
  lib/game/game_layout.cpp
  lib/game/game_pictures.cpp
)

set(COOPLA_GAME_DATAFILE ${COOPLA_DATFILES_DIR}/cpgame.dat)
add_custom_command(
  OUTPUT ${COOPLA_GAME_DATAFILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${COOPLA_DATFILES_DIR}
  COMMAND coopla-assetgen datafile cpgame ${COOPLA_GAME_DATAFILE} --assets ${COOPLA_ASSETS_DIR}
  DEPENDS coopla-assetgen ${COOPLA_ASSETS_DIR}/game/panel.txt ${COOPLA_ASSETS_DIR}/tiles/pictures/icons.txt
          ${COOPLA_SPRITE_SOURCES}
  COMMENT "Generating datfiles/cpgame.dat"
  VERBATIM)
add_custom_target(cpgame-datafile DEPENDS ${COOPLA_GAME_DATAFILE})
add_dependencies(datfiles cpgame-datafile)

add_custom_target(docs-pictures-game
  COMMAND coopla-assetgen docs-game ${COOPLA_REPO_DIR}/docs
          --global ${COOPLA_GLOBAL_DATAFILE} --game ${COOPLA_GAME_DATAFILE}
  DEPENDS datfiles ${COOPLA_GLOBAL_DATAFILE} ${COOPLA_GAME_DATAFILE}
  COMMENT "Drawing the game panel into docs/"
  VERBATIM)
add_dependencies(docs-pictures docs-pictures-game)
