# Tests of the sound effects, the tune notation and MIDI writer, the six
# tunes and the patch index.
target_sources(coopla-assetgen-tests PRIVATE
  gus_patch_index_test.cpp
  midi_writer_test.cpp
  sfx_samples_test.cpp
  tune_notation_test.cpp
  tunes_test.cpp
)
target_compile_definitions(coopla-assetgen-tests PRIVATE
  COOPLA_SFX_DATAFILE="${COOPLA_SFX_DATAFILE}"
  COOPLA_MUSIC_DATAFILE="${COOPLA_MUSIC_DATAFILE}"
  COOPLA_FREEPATS_CONFIG="${COOPLA_FREEPATS_CONFIG}")
