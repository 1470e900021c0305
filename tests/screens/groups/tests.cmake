# The standard group "Easy" played in the real program from the title screen
# and from the command line, with ctrl+K in a read-only program directory.
add_test(NAME groups.window_plays_group
  COMMAND ${COOPLA_OWN_DISPLAY} ${CMAKE_CURRENT_LIST_DIR}/group_window_test.sh ${COOPLA_GAME_DIR})
# On a display of its own: it drives the pointer and the keyboard of the display.
set_tests_properties(groups.window_plays_group PROPERTIES TIMEOUT 240 SKIP_RETURN_CODE 77)
