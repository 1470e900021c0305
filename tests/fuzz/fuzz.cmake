# libFuzzer target for the PMG reader. Needs clang:
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCOOPLA_FUZZ=ON
#   cmake --build build-fuzz --target pmg_reader_fuzz
#   build-fuzz/tests/pmg_reader_fuzz -max_total_time=60
option(COOPLA_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(COOPLA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "COOPLA_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  # The library is instrumented too, so the fuzzer sees its branches.
  foreach(layer coopla_ground coopla_platform coopla_level)
    target_compile_options(${layer} PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
    target_link_options(${layer} INTERFACE -fsanitize=address,undefined)
  endforeach()
  add_executable(pmg_reader_fuzz ${CMAKE_CURRENT_LIST_DIR}/pmg_reader_fuzz.cpp)
  target_compile_options(pmg_reader_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(pmg_reader_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(pmg_reader_fuzz PRIVATE coopla_level)
endif()
