target_sources(coopla_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cset_link.cpp
)
