target_sources(coopla_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/colour_remap_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/debug_lines_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dirty_cells_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exit_transition_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_state_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_view_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/magnified_text_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_loop_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/palettes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/presentation_choice_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_random_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_mode_test.cpp
)

# The real window: started under the display that 'make test' provides.
add_test(NAME app.window_opens_and_shows_progress
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/window_smoke_test.sh ${COOPLA_GAME_DIR})
# Runs alone: freezing the program for its screenshot can hold up other X clients.
set_tests_properties(app.window_opens_and_shows_progress PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)
