# Sound effects and music: cpsfx.dat and cpmusic.dat (part of `datfiles`),
# and patches.dat beside the executable for the library's software
# synthesizer, made from Debian's freepats with Allegro's pat2dat.

target_sources(coopla-assetgen-lib PRIVATE
  lib/sound/audio_commands.cpp
  lib/music/gus_patch_index.cpp
  lib/music/midi_writer.cpp
  lib/music/music_datafile.cpp
  lib/sound/sfx_datafile.cpp
  lib/sound/sfx_recipes.cpp
  lib/sound/sound_sources.cpp
  lib/sound/sound_synth.cpp
  lib/music/tune_notation.cpp
  lib/sound/wav_writer.cpp
)

set(COOPLA_SFX_DATAFILE ${COOPLA_DATFILES_DIR}/cpsfx.dat)
add_custom_command(
  OUTPUT ${COOPLA_SFX_DATAFILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${COOPLA_DATFILES_DIR}
  COMMAND coopla-assetgen datafile cpsfx ${COOPLA_SFX_DATAFILE}
  DEPENDS coopla-assetgen
  COMMENT "Synthesising datfiles/cpsfx.dat"
  VERBATIM)

set(COOPLA_MUSIC_DATAFILE ${COOPLA_DATFILES_DIR}/cpmusic.dat)
set(COOPLA_TUNE_MIDI_DIR ${CMAKE_CURRENT_BINARY_DIR}/tunes)
file(GLOB COOPLA_TUNE_SOURCES CONFIGURE_DEPENDS ${COOPLA_ASSETS_DIR}/music/*.txt)
set(COOPLA_TUNE_MIDI_FILES)
foreach(n RANGE 5)
  list(APPEND COOPLA_TUNE_MIDI_FILES ${COOPLA_TUNE_MIDI_DIR}/tune${n}.mid)
endforeach()
add_custom_command(
  OUTPUT ${COOPLA_MUSIC_DATAFILE} ${COOPLA_TUNE_MIDI_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${COOPLA_DATFILES_DIR}
  COMMAND coopla-assetgen datafile cpmusic ${COOPLA_MUSIC_DATAFILE}
          --assets ${COOPLA_ASSETS_DIR} --midi-dir ${COOPLA_TUNE_MIDI_DIR}
  DEPENDS coopla-assetgen ${COOPLA_TUNE_SOURCES}
  COMMENT "Generating datfiles/cpmusic.dat from assets/music"
  VERBATIM)

set(COOPLA_AUDIO_OUTPUTS ${COOPLA_SFX_DATAFILE} ${COOPLA_MUSIC_DATAFILE})

# Without a patch set the library finds no software synthesizer, and on a
# desktop without a hardware one the tunes are silent.
find_program(COOPLA_PAT2DAT pat2dat DOC "Allegro's patch grabber (Debian package liballegro4-dev)")
find_file(COOPLA_FREEPATS_CONFIG freepats.cfg PATHS /etc/timidity
  DOC "TiMidity configuration of the freepats patch set (Debian package freepats)")
set(COOPLA_FREEPATS_DIR /usr/share/midi/freepats CACHE PATH "Directory of the freepats patches")
if(COOPLA_PAT2DAT AND COOPLA_FREEPATS_CONFIG AND EXISTS ${COOPLA_FREEPATS_DIR})
  set(COOPLA_PATCHES_DATAFILE ${COOPLA_GAME_DIR}/patches.dat)
  set(COOPLA_PATCH_INDEX_DIR ${CMAKE_CURRENT_BINARY_DIR}/patch-index)
  # pat2dat keeps only the instruments the tunes play.
  add_custom_command(
    OUTPUT ${COOPLA_PATCHES_DATAFILE}
    COMMAND coopla-assetgen patch-index ${COOPLA_PATCH_INDEX_DIR}
            --timidity-config ${COOPLA_FREEPATS_CONFIG} --patch-dir ${COOPLA_FREEPATS_DIR}
    COMMAND ${CMAKE_COMMAND} -E remove -f ${COOPLA_PATCHES_DATAFILE}
    COMMAND ${COOPLA_PAT2DAT} -o ${COOPLA_PATCHES_DATAFILE} ${COOPLA_PATCH_INDEX_DIR}/default.cfg
            ${COOPLA_TUNE_MIDI_FILES}
    DEPENDS coopla-assetgen ${COOPLA_TUNE_MIDI_FILES} ${COOPLA_FREEPATS_CONFIG}
    COMMENT "Building patches.dat for the software synthesizer from freepats"
    VERBATIM)
  list(APPEND COOPLA_AUDIO_OUTPUTS ${COOPLA_PATCHES_DATAFILE})
else()
  message(WARNING "pat2dat or freepats missing (run scripts/install-deps.sh): "
                  "no patches.dat, so the music is silent without a hardware synthesizer")
endif()

add_custom_target(audio-datafiles DEPENDS ${COOPLA_AUDIO_OUTPUTS})
add_dependencies(datfiles audio-datafiles)

# Every sample as a WAV file, for listening and for measuring with sox.
add_custom_target(sfx-wavs
  COMMAND coopla-assetgen datafile cpsfx ${CMAKE_CURRENT_BINARY_DIR}/cpsfx-check.dat
          --wav-dir ${CMAKE_CURRENT_BINARY_DIR}/sfx-wavs
  DEPENDS coopla-assetgen
  COMMENT "Writing the sound effects as WAV files into ${CMAKE_CURRENT_BINARY_DIR}/sfx-wavs"
  VERBATIM)
