target_sources(coopla_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/level_completeness_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_corners_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_drawing_cset_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_drawing_shadows_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_drawing_square_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_editing_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_group_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_picture_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_resize_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pipe_paths_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pmg_reader_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pmg_writer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tile_catalogue_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tile_exit_data_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tile_exit_source_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tile_index_test.cpp
)

include(${CMAKE_CURRENT_LIST_DIR}/../fuzz/fuzz.cmake)
