# libFuzzer targets, built with clang in their own directory by 'make fuzz',
# which also runs them (scripts/run-fuzzers.sh). Each reads its input from
# memory and does only the work it fuzzes.
option(COOPLA_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(COOPLA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "COOPLA_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  set(COOPLA_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined)
  # The libraries are instrumented too, so the fuzzer sees their branches.
  foreach(library coopla_ground coopla_platform coopla_level coopla_audio coopla_simulation coopla_level_text)
    target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link ${COOPLA_FUZZ_SANITIZERS})
    target_link_options(${library} INTERFACE -fsanitize=address,undefined)
  endforeach()

  set(COOPLA_FUZZERS)
  function(coopla_fuzzer name library)
    add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer ${COOPLA_FUZZ_SANITIZERS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name} PRIVATE ${library})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    set(COOPLA_FUZZERS ${COOPLA_FUZZERS} ${name} PARENT_SCOPE)
  endfunction()
  coopla_fuzzer(pmg_reader_fuzz coopla_level)
  coopla_fuzzer(pmg_roundtrip_fuzz coopla_level)
  coopla_fuzzer(settings_reader_fuzz coopla_ground)
  coopla_fuzzer(level_text_fuzz coopla_level_text)
  coopla_fuzzer(replay_reader_fuzz coopla_simulation)

  # The PMG seeds are made from level texts at build time.
  add_executable(make_pmg_seeds ${CMAKE_CURRENT_LIST_DIR}/make_pmg_seeds.cpp)
  target_compile_options(make_pmg_seeds PRIVATE -fsanitize=fuzzer-no-link ${COOPLA_FUZZ_SANITIZERS})
  target_link_options(make_pmg_seeds PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
  target_link_libraries(make_pmg_seeds PRIVATE coopla_level_text)
  set(pmg_seed_texts ${CMAKE_SOURCE_DIR}/assets/levels/showcase.txt
                     ${CMAKE_CURRENT_LIST_DIR}/seeds/level_text/two_levels.txt)
  set(pmg_seed_stamp ${CMAKE_BINARY_DIR}/fuzz/seeds/pmg.stamp)
  add_custom_command(OUTPUT ${pmg_seed_stamp}
    COMMAND make_pmg_seeds ${CMAKE_BINARY_DIR}/fuzz/seeds/pmg ${pmg_seed_texts}
    COMMAND ${CMAKE_COMMAND} -E touch ${pmg_seed_stamp}
    DEPENDS make_pmg_seeds ${pmg_seed_texts}
    COMMENT "Making the PMG fuzzers' seeds"
    VERBATIM)
  add_custom_target(fuzz-targets DEPENDS ${COOPLA_FUZZERS} ${pmg_seed_stamp})
endif()
