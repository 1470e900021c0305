# The construction set in the real window: a level built with pointer and
# keys, test-played, saved and checked with coopla-tool; the screenshots are
# the pictures in docs/construction-set.md.
add_test(NAME cset.window
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/cset_window_test.sh ${COOPLA_GAME_DIR} ${CMAKE_BINARY_DIR}/screenshots/cset)
# Runs alone: it types into whichever window has the keyboard.
set_tests_properties(cset.window PROPERTIES TIMEOUT 240 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)
