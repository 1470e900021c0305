# The real program, started the way a player starts it.
add_test(NAME startup.program_runs_and_leaves
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/startup_test.sh ${COOPLA_GAME_DIR})
set_tests_properties(startup.program_runs_and_leaves PROPERTIES TIMEOUT 60 SKIP_RETURN_CODE 77)

# The real window.
add_test(NAME app.window_opens_and_shows_progress
  COMMAND ${COOPLA_OWN_DISPLAY} ${CMAKE_CURRENT_LIST_DIR}/window_smoke_test.sh ${COOPLA_GAME_DIR})
# On a display of its own: freezing the program for its screenshot can hold up other X clients.
set_tests_properties(app.window_opens_and_shows_progress PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)

# --help and --version: answered without a display.
add_test(NAME program.help_and_version
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/command_line_test.sh $<TARGET_FILE:coopla>)
set_tests_properties(program.help_and_version PROPERTIES TIMEOUT 60)

# Settings files the game cannot use, and values it cannot have.
add_test(NAME program.bad_settings_files
  COMMAND ${COOPLA_OWN_DISPLAY} ${CMAKE_CURRENT_LIST_DIR}/bad_settings_test.sh ${COOPLA_GAME_DIR})
# On a display of its own: it looks for the game's window among all windows.
set_tests_properties(program.bad_settings_files PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
