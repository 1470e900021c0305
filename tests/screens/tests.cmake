# Each room of the screens layer may add to its tests in its own tests.cmake.
file(GLOB coopla_screens_room_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*/tests.cmake)
foreach(room_tests IN LISTS coopla_screens_room_tests)
  include(${room_tests})
endforeach()
