# The front end in the real window: screenshots of its screens (they are the
# pictures in docs/ and the README's first one).
add_test(NAME frontend.screenshots
  COMMAND ${COOPLA_OWN_DISPLAY} ${CMAKE_CURRENT_LIST_DIR}/front_screenshots_test.sh ${COOPLA_GAME_DIR}
          ${CMAKE_BINARY_DIR}/screenshots/front)
# On a display of its own: it types into whichever window has the keyboard.
set_tests_properties(frontend.screenshots PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77)
