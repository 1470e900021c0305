# 'make install' into a staging directory: what lands where, the validators
# a distribution runs on it, and the installed game started from there with
# its data directory read-only.
add_test(NAME install.staged_install_validates_and_runs
  COMMAND ${COOPLA_OWN_DISPLAY} ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${CMAKE_BINARY_DIR}
          ${COOPLA_INSTALL_FULL_GAMEDIR} ${COOPLA_INSTALL_FULL_DATADIR}
          ${CMAKE_INSTALL_FULL_DATAROOTDIR} ${CMAKE_INSTALL_FULL_MANDIR})
# On a display of its own: it finds the game's window by its name.
set_tests_properties(install.staged_install_validates_and_runs PROPERTIES
  TIMEOUT 180 SKIP_RETURN_CODE 77)
