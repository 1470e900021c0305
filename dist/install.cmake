# 'make install': the game where a distribution puts its games, its data below
# share/games/coopla, and what a desktop needs to offer it (entry, icons,
# AppStream metadata, manual pages). PREFIX and DESTDIR are honoured.
include(GNUInstallDirs)

set(COOPLA_INSTALL_GAMEDIR "games" CACHE STRING "Where the game goes (relative: below the prefix)")
set(COOPLA_INSTALL_DATADIR "share/games/coopla" CACHE STRING "Where its data goes (relative: below the prefix)")
foreach(kind GAMEDIR DATADIR)
  if(IS_ABSOLUTE "${COOPLA_INSTALL_${kind}}")
    set(COOPLA_INSTALL_FULL_${kind} "${COOPLA_INSTALL_${kind}}")
  else()
    set(COOPLA_INSTALL_FULL_${kind} "${CMAKE_INSTALL_PREFIX}/${COOPLA_INSTALL_${kind}}")
  endif()
endforeach()
file(RELATIVE_PATH COOPLA_DATA_FROM_GAMEDIR "${COOPLA_INSTALL_FULL_GAMEDIR}" "${COOPLA_INSTALL_FULL_DATADIR}")

# The installed game finds its data there; only this one file depends on it.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/ground/files/data_directory.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  COOPLA_DATA_DIR="${COOPLA_INSTALL_FULL_DATADIR}"
  COOPLA_DATA_DIR_FROM_GAME_DIR="${COOPLA_DATA_FROM_GAMEDIR}")

set(COOPLA_VERSION ${PROJECT_VERSION})
set(COOPLA_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
set(COOPLA_DESKTOP_FILE ${COOPLA_DIST_DIR}/org.coopla.Coopla.desktop)
set(COOPLA_METAINFO_FILE ${CMAKE_SOURCE_DIR}/dist/org.coopla.Coopla.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/dist/org.coopla.Coopla.desktop.in ${COOPLA_DESKTOP_FILE} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/coopla.6.in ${COOPLA_DIST_DIR}/coopla.6 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/coopla-tool.6.in ${COOPLA_DIST_DIR}/coopla-tool.6 @ONLY)

# The tool beside the game, as Debian keeps every program of a game package.
install(TARGETS coopla RUNTIME DESTINATION ${COOPLA_INSTALL_GAMEDIR})
if(TARGET coopla-tool)
  install(TARGETS coopla-tool RUNTIME DESTINATION ${COOPLA_INSTALL_GAMEDIR})
endif()

install(DIRECTORY ${COOPLA_DATFILES_DIR}/ DESTINATION ${COOPLA_INSTALL_DATADIR}/datfiles
  FILES_MATCHING PATTERN "*.dat")
# The standard groups; the showcase group is the tests' and the designers'.
install(DIRECTORY ${COOPLA_GAME_DIR}/levels/ DESTINATION ${COOPLA_INSTALL_DATADIR}/levels
  FILES_MATCHING PATTERN "*.pmg" PATTERN "showcase.pmg" EXCLUDE)
install(FILES ${COOPLA_GAME_DIR}/patches.dat DESTINATION ${COOPLA_INSTALL_DATADIR} OPTIONAL)

install(FILES ${COOPLA_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${COOPLA_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(DIRECTORY ${COOPLA_ICONS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
install(FILES ${COOPLA_DIST_DIR}/coopla.6 ${COOPLA_DIST_DIR}/coopla-tool.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
