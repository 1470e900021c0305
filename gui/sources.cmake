target_sources(coopla_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/gui_core.cpp
)
