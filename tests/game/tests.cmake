target_sources(coopla_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/determinism_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/effect_update_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_state_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/movement_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/object_pools_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pixel_mask_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sprite_animation_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sprite_builder_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/square_registration_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/status_counters_test.cpp
)
