# coopla-tool: the level text format in-process, and the executable as a
# level designer runs it.
add_executable(coopla_tools_tests ${CMAKE_CURRENT_LIST_DIR}/../support/test_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_text_names_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_text_reader_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_text_roundtrip_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/showcase_group_test.cpp
)
target_link_libraries(coopla_tools_tests PRIVATE coopla_level_text GTest::gtest)
target_compile_definitions(coopla_tools_tests PRIVATE
  COOPLA_SHOWCASE_TEXT="${CMAKE_SOURCE_DIR}/assets/levels/showcase.txt")
gtest_discover_tests(coopla_tools_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)

add_test(NAME tools.coopla_tool_commands
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/coopla_tool_test.sh
          $<TARGET_FILE:coopla-tool> ${COOPLA_GAME_DIR}/levels/showcase.pmg)
set_tests_properties(tools.coopla_tool_commands PROPERTIES TIMEOUT 60)

# render draws with the datafiles beside the tool.
add_test(NAME tools.coopla_tool_render
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/render_test.sh
          $<TARGET_FILE:coopla-tool> ${COOPLA_GAME_DIR}/levels/showcase.pmg)
set_tests_properties(tools.coopla_tool_render PROPERTIES TIMEOUT 120)

# play runs levels headless with the game's own level logic.
add_test(NAME tools.coopla_tool_play
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/play_test.sh
          $<TARGET_FILE:coopla-tool> ${COOPLA_GAME_DIR}/levels/showcase.pmg)
set_tests_properties(tools.coopla_tool_play PROPERTIES TIMEOUT 120)

# Showcase level 7 needs the player: won with its replay, not without.
add_test(NAME tools.showcase_level7_replay
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/showcase_replay_test.sh
          $<TARGET_FILE:coopla-tool> ${COOPLA_GAME_DIR}/levels/showcase.pmg
          ${CMAKE_SOURCE_DIR}/assets/levels/showcase-level7.replay)
set_tests_properties(tools.showcase_level7_replay PROPERTIES TIMEOUT 60)

# The five standard groups: every level complete, every proof wins its
# level, and from easy level 4 on no level is won without the player.
set(COOPLA_STANDARD_GROUP_FILES)
foreach(group easy_gp nice_gp ohmy_gp aargh_gp logic_gp)
  list(APPEND COOPLA_STANDARD_GROUP_FILES ${COOPLA_GAME_DIR}/levels/${group}.pmg)
endforeach()
add_test(NAME tools.standard_groups_complete
  COMMAND $<TARGET_FILE:coopla-tool> check ${COOPLA_STANDARD_GROUP_FILES})
add_test(NAME tools.standard_groups_verify
  COMMAND $<TARGET_FILE:coopla-tool> verify ${COOPLA_STANDARD_GROUP_FILES}
          --proofs ${CMAKE_SOURCE_DIR}/assets/levels/proofs --watchable easy_gp:1-3)
set_tests_properties(tools.standard_groups_complete tools.standard_groups_verify PROPERTIES TIMEOUT 120)

# verify finds proofs, plays them and names every kind of failure.
add_test(NAME tools.coopla_tool_verify
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/verify_test.sh
          $<TARGET_FILE:coopla-tool> ${COOPLA_GAME_DIR}/levels/showcase.pmg
          ${CMAKE_SOURCE_DIR}/assets/levels/showcase-level7.replay)
set_tests_properties(tools.coopla_tool_verify PROPERTIES TIMEOUT 60)

# Bad input and outputs that cannot be written: one clear line, status 1,
# no crash, no hang, no harm to the file that was there.
add_test(NAME tools.coopla_tool_bad_input
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/bad_input_test.sh
          $<TARGET_FILE:coopla-tool> ${COOPLA_GAME_DIR}/levels/showcase.pmg
          ${CMAKE_SOURCE_DIR}/assets/levels/showcase.txt)
set_tests_properties(tools.coopla_tool_bad_input PROPERTIES TIMEOUT 180)
