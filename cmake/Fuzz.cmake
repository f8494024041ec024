# Fuzzing. Every parser of outside input has a libFuzzer target in fuzz/.
#
# With Q5_FUZZ (a clang tree: scripts/fuzz) every library is built with the
# fuzzer's coverage and the sanitizers, and each target links libFuzzer.
# Without it (the ordinary tree, tests on), each target links a replay driver
# and runs over its committed corpus as the test fuzz_replay_<name>, so a
# fixed crash stays fixed without clang.
option(Q5_FUZZ "Build the libFuzzer targets (clang only)" OFF)

if(Q5_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "Q5_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  if(Q5_SANITIZE OR Q5_TSAN)
    message(FATAL_ERROR "Q5_FUZZ brings its own sanitizers: leave Q5_SANITIZE and Q5_TSAN off")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# q5_fuzz_target(NAME SOURCES src... [LINK lib...])
# The target fuzz_NAME; its corpus is fuzz/corpus/NAME.
function(q5_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  set(target fuzz_${name})
  if(Q5_FUZZ)
    add_executable(${target} ${ARG_SOURCES})
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  else()
    # The replay driver is every target's entry point: compiled once, its
    # object joins each target.
    if(NOT TARGET q5_fuzz_replay)
      add_library(q5_fuzz_replay OBJECT ${PROJECT_SOURCE_DIR}/fuzz/ReplayMain.cpp)
      target_link_libraries(q5_fuzz_replay PRIVATE q5_warnings)
    endif()
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE q5_fuzz_replay)
    add_test(NAME fuzz_replay_${name}
             COMMAND ${target} ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
  endif()
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  q5_existing(link ${ARG_LINK})
  target_link_libraries(${target} PRIVATE q5_warnings ${link})
endfunction()
