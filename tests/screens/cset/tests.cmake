# The construction set in the real window: a group of two levels built with
# pointer, keys, the information dialog, the block and group menus, one level
# test-played, saved twice (the first save kept as the backup) and checked
# with coopla-tool; the screenshots are the pictures in
# docs/construction-set.md and docs/cset-commands.md.
add_test(NAME cset.window
  COMMAND ${COOPLA_OWN_DISPLAY} ${CMAKE_CURRENT_LIST_DIR}/cset_window_test.sh ${COOPLA_GAME_DIR} ${CMAKE_BINARY_DIR}/screenshots/cset)
# On a display of its own: it types into whichever window has the keyboard.
set_tests_properties(cset.window PROPERTIES TIMEOUT 240 SKIP_RETURN_CODE 77)
