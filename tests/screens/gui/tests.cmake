# The gallery test draws with the game's own palette and font and writes a PNG.
pkg_check_modules(COOPLA_GUI_PNG REQUIRED IMPORTED_TARGET libpng)
target_link_libraries(coopla_screens_tests PRIVATE PkgConfig::COOPLA_GUI_PNG)
target_compile_definitions(coopla_screens_tests PRIVATE
  COOPLA_GUI_GLOBAL_DATAFILE="${COOPLA_DATFILES_DIR}/cpglobal.dat")
if(TARGET datfiles)
  add_dependencies(coopla_screens_tests datfiles)
endif()

# The real program shows its message boxes in a window.
add_test(NAME gui.real_message_boxes
  COMMAND ${COOPLA_OWN_DISPLAY} ${CMAKE_CURRENT_LIST_DIR}/real_message_boxes_test.sh ${COOPLA_GAME_DIR} ${CMAKE_BINARY_DIR}/gui-screenshots)
# On a display of its own: freezing the program for its screenshot can hold up other X clients.
set_tests_properties(gui.real_message_boxes PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
