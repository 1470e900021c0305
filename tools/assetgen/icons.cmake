# The game's icon in every size of the desktop's hicolor icon theme, drawn
# from the sprite art; 'make install' puts the tree below share/icons.

target_sources(coopla-assetgen-lib PRIVATE
  lib/icons/game_icon.cpp
  lib/icons/icon_commands.cpp
)

set(COOPLA_ICON_FILES)
foreach(size 16 32 48 64 128 256)
  list(APPEND COOPLA_ICON_FILES ${COOPLA_ICONS_DIR}/${size}x${size}/apps/coopla.png)
endforeach()
file(GLOB COOPLA_ICON_SOURCES CONFIGURE_DEPENDS ${COOPLA_ASSETS_DIR}/sprites/*.txt)

add_custom_command(
  OUTPUT ${COOPLA_ICON_FILES}
  COMMAND coopla-assetgen icons ${COOPLA_ICONS_DIR} --assets ${COOPLA_ASSETS_DIR}
  DEPENDS coopla-assetgen ${COOPLA_ICON_SOURCES} ${COOPLA_ASSETS_DIR}/palette.txt
  COMMENT "Drawing the game's icons"
  VERBATIM)
add_custom_target(icons ALL DEPENDS ${COOPLA_ICON_FILES})
