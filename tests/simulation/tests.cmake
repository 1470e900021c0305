# Some rules are tried on the showcase levels, read from their text.
target_link_libraries(coopla_simulation_tests PRIVATE coopla_level_text)
target_compile_definitions(coopla_simulation_tests PRIVATE
  COOPLA_SHOWCASE_TEXT="${CMAKE_SOURCE_DIR}/assets/levels/showcase.txt")
