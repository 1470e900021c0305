target_sources(coopla_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/error_registry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/field_stream.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_utils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_devices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loaders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/process_hooks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_readers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/setup_general.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup_chain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_format.cpp
  ${CMAKE_CURRENT_LIST_DIR}/user_messages.cpp
)
