# The front end's pictures: cpfront.dat (part of `datfiles`) and
# docs/front-objects.png, docs/front-credits.png (part of `docs-pictures`).
# The pictures are painted in code; their lettering comes from DejaVu Sans.

target_sources(coopla-assetgen-lib PRIVATE
  lib/front/front_boards.cpp
  lib/front/front_buttons.cpp
  lib/front/front_canvas.cpp
  lib/front/front_commands.cpp
  lib/front/front_credits.cpp
  lib/front/front_datafile.cpp
  lib/front/front_layout.cpp
  lib/front/front_lettering.cpp
  lib/front/front_palettes.cpp
  lib/front/front_preview.cpp
  lib/front/front_scene.cpp
  lib/front/front_superfowl.cpp
)

find_file(COOPLA_BOLD_FONT_FILE DejaVuSans-Bold.ttf
  PATHS /usr/share/fonts/truetype/dejavu
  DOC "DejaVu Sans Bold (Debian package fonts-dejavu-core): the front end's lettering"
  REQUIRED)

set(COOPLA_FRONT_DATAFILE ${COOPLA_DATFILES_DIR}/cpfront.dat)

add_custom_command(
  OUTPUT ${COOPLA_FRONT_DATAFILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${COOPLA_DATFILES_DIR}
  COMMAND coopla-assetgen datafile cpfront ${COOPLA_FRONT_DATAFILE}
          --bold-font ${COOPLA_BOLD_FONT_FILE}
  DEPENDS coopla-assetgen ${COOPLA_BOLD_FONT_FILE}
  COMMENT "Generating datfiles/cpfront.dat"
  VERBATIM)
add_custom_target(cpfront-datafile DEPENDS ${COOPLA_FRONT_DATAFILE})
add_dependencies(datfiles cpfront-datafile)

add_custom_target(docs-pictures-front
  COMMAND coopla-assetgen docs-front ${COOPLA_REPO_DIR}/docs
          --front ${COOPLA_FRONT_DATAFILE} --global ${COOPLA_GLOBAL_DATAFILE}
  DEPENDS datfiles ${COOPLA_GLOBAL_DATAFILE} ${COOPLA_FRONT_DATAFILE}
  COMMENT "Drawing the front-end objects into docs/"
  VERBATIM)
add_dependencies(docs-pictures docs-pictures-front)
