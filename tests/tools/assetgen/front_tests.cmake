# Tests of the front end's pictures (cpfront.dat, docs/front-*.png).
target_sources(coopla-assetgen-tests PRIVATE
  front_datafile_test.cpp
)
target_compile_definitions(coopla-assetgen-tests PRIVATE
  COOPLA_FRONT_DATAFILE="${COOPLA_FRONT_DATAFILE}"
  COOPLA_BOLD_FONT_FILE="${COOPLA_BOLD_FONT_FILE}")
