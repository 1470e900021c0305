# The construction set's pictures: cpcset.dat (part of `datfiles`) and
# docs/cset-panel.png (part of `docs-pictures`).

target_sources(coopla-assetgen-lib PRIVATE
  lib/cset/cset_commands.cpp
  lib/cset/cset_datafile.cpp
  lib/cset/cset_layout.cpp
  lib/cset/cset_pictures.cpp
)

set(COOPLA_CSET_DATAFILE ${COOPLA_DATFILES_DIR}/cpcset.dat)
add_custom_command(
  OUTPUT ${COOPLA_CSET_DATAFILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${COOPLA_DATFILES_DIR}
  COMMAND coopla-assetgen datafile cpcset ${COOPLA_CSET_DATAFILE} --assets ${COOPLA_ASSETS_DIR}
  DEPENDS coopla-assetgen ${COOPLA_ASSETS_DIR}/fonts/numbers.txt
  COMMENT "Generating datfiles/cpcset.dat"
  VERBATIM)
add_custom_target(cpcset-datafile DEPENDS ${COOPLA_CSET_DATAFILE})
add_dependencies(datfiles cpcset-datafile)

add_custom_target(docs-pictures-cset
  COMMAND coopla-assetgen docs-cset ${COOPLA_REPO_DIR}/docs
          --global ${COOPLA_GLOBAL_DATAFILE} --cset ${COOPLA_CSET_DATAFILE}
  DEPENDS datfiles ${COOPLA_GLOBAL_DATAFILE} ${COOPLA_CSET_DATAFILE}
  COMMENT "Drawing the construction set's panel into docs/"
  VERBATIM)
add_dependencies(docs-pictures docs-pictures-cset)
