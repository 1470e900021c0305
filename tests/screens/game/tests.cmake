# The game screen's tests play showcase levels, read from their text, and
# check the built cpgame.dat with the game's own loader.
target_link_libraries(coopla_screens_tests PRIVATE coopla_level_text)
target_compile_definitions(coopla_screens_tests PRIVATE
  COOPLA_SHOWCASE_TEXT="${CMAKE_SOURCE_DIR}/assets/levels/showcase.txt"
  COOPLA_GAME_DIR="${COOPLA_GAME_DIR}")

# Showcase level 7 won in the real window with the pointer, and its kept
# replay ended the same way by coopla-tool play.
add_test(NAME game.window_plays_level_crossing
  COMMAND ${COOPLA_OWN_DISPLAY} ${CMAKE_CURRENT_LIST_DIR}/game_window_test.sh ${COOPLA_GAME_DIR})
# On a display of its own: it drives the pointer and freezes the program for its captures.
set_tests_properties(game.window_plays_level_crossing PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77)
