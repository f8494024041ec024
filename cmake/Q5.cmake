# Shared build helpers. Every target of ours links q5_warnings.

add_library(q5_warnings INTERFACE)
target_compile_options(q5_warnings INTERFACE -Wall -Wextra)
# Warnings are errors only where asked (Q5_WERROR, which scripts/test turns on
# for its trees): a compiler's late warnings after optimising, some of them
# false, must not stop a user's build.
if(Q5_WERROR)
  target_compile_options(q5_warnings INTERFACE -Werror)
endif()

# Floating-point texts and conversions must round exactly as written: no
# fused multiply-add may change a result.
add_compile_options(-ffp-contract=off)

# A build links some 170 executables against the editor's library: with the
# default linker that is a large part of a build. mold (or lld) links the same
# objects in a fraction of the time; the default linker stays where neither
# is installed.
include(CheckLinkerFlag)
# Q5_LINK_THREADS limits the threads of each link (mold and lld). A build that
# already runs one link per processor (scripts/test) gives 1: a threaded link
# of a test executable costs nearly twice the processor time of a link in one
# thread, for no gain when every processor is busy anyway. Such a build also
# measures its processor time: mold then links in the process that the build
# started (by default it returns while a forked worker still runs, and the
# worker's time reaches no parent).
set(Q5_LINK_THREADS "" CACHE STRING "Threads of one link (mold or lld); empty: the linker's default")
foreach(linker mold lld)
  check_linker_flag(CXX "-fuse-ld=${linker}" Q5_LINKER_${linker})
  if(Q5_LINKER_${linker})
    add_link_options("-fuse-ld=${linker}")
    if(Q5_LINK_THREADS)
      add_link_options("-Wl,--threads=${Q5_LINK_THREADS}")
      if(linker STREQUAL "mold")
        add_link_options("-Wl,--no-fork")
      endif()
    endif()
    break()
  endif()
endforeach()

if(Q5_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(Q5_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# q5_unity(TARGET DIR [standalone...])
# Compiles a target's sources in unity batches of eight: most of a source's
# cost is the headers it shares with its neighbours, read once per batch
# instead of once per file. Every configuration batches the same sources the
# same way, so the tests exercise the code as the programs are built. The
# file-local names of sources that share a batch must not clash; a source
# whose names do is given (relative to DIR) and compiles alone.
function(q5_unity target dir)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  foreach(source ${ARGN})
    if(NOT EXISTS ${dir}/${source})
      message(FATAL_ERROR "${target}: STANDALONE ${source} is not in ${dir}")
    endif()
    set_source_files_properties(${dir}/${source} TARGET_DIRECTORY ${target}
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
  # In a batch a source is an included file: a class of one source with a
  # member of an unnamed namespace's type is no fault there.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# q5_library(NAME DIRS dir... [LINK lib...] [PUBLIC_LINK lib...]
#            [STANDALONE file...])
# A static library made of every .cpp below the given folders (relative to
# the repository root). Include paths are from the repository root.
# The sources compile in unity batches (q5_unity): a source whose file-local
# names clash with a neighbour's is listed STANDALONE (relative to the
# repository root) and compiles alone.
function(q5_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINK;PUBLIC_LINK;STANDALONE" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.c)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  q5_unity(${name} ${PROJECT_SOURCE_DIR} ${ARG_STANDALONE})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  q5_existing(link ${ARG_LINK})
  q5_existing(public_link ${ARG_PUBLIC_LINK})
  target_link_libraries(${name} PRIVATE q5_warnings ${link} PUBLIC ${public_link})
endfunction()

# q5_existing(OUT item...): the items, less our own q5_* libraries that do not
# exist yet (a layer joins the build once its folder has sources).
function(q5_existing out)
  set(result)
  foreach(item ${ARGN})
    if(item MATCHES "^q5_" AND NOT TARGET ${item})
      continue()
    endif()
    list(APPEND result ${item})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# q5_sees_platform(OUT target...): whether q5_platform's usage requirements
# (its definitions) reach a target that links the given targets, at any depth.
function(q5_sees_platform out)
  set(queue ${ARGN})
  set(seen)
  while(queue)
    list(POP_FRONT queue item)
    if(item STREQUAL "q5_platform")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${item} OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
    if(next)
      # A static library's private links show as $<LINK_ONLY:...>: they
      # carry no compile flags.
      list(FILTER next EXCLUDE REGEX "^\\$<LINK_ONLY:")
      list(APPEND queue ${next})
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# The test sources' own code (fixtures, cases, GoogleTest's expansions) is
# compiled without optimising in every tree: optimising it costs three times
# the compile time and saves little, as the tests spend their time in the
# code under test, which keeps the tree's optimisation. The shared
# precompiled header (tests/CMakeLists.txt) is made with the same level.
set(Q5_TEST_OPTIMISATION -O0)

# Test executables link at a fixed address: a position-independent one
# relocates its whole data section, which the sanitizers' metadata makes tens
# of megabytes, when it starts, and a run starts one process per suite. The
# ThreadSanitizer tree, which starts a handful of processes, keeps the
# compiler's default.
if(NOT Q5_TSAN)
  check_linker_flag(CXX -no-pie Q5_LINKER_NO_PIE)
endif()

# q5_test(NAME [LINK lib...] [SOURCES extra...] [STANDALONE file...])
# One GoogleTest executable of every .cpp in the calling folder, plus the
# extra sources (fakes). Its tests run one process per suite.
# The sources compile in unity batches (q5_unity); a source whose file-local
# names clash with a neighbour's is listed STANDALONE and compiles alone.
function(q5_test name)
  cmake_parse_arguments(ARG "" "" "LINK;SOURCES;STANDALONE" ${ARGN})
  file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A source of a test support library is compiled there once, not again
  # into the test of its folder.
  get_property(support GLOBAL PROPERTY Q5_TEST_SUPPORT_SOURCES)
  if(support AND found)
    list(REMOVE_ITEM found ${support})
  endif()
  add_executable(${name} ${found} ${ARG_SOURCES})
  q5_unity(${name} ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_STANDALONE})
  target_compile_options(${name} PRIVATE ${Q5_TEST_OPTIMISATION})
  if(Q5_LINKER_NO_PIE)
    target_link_options(${name} PRIVATE -no-pie)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  q5_existing(link ${ARG_LINK})
  target_link_libraries(${name} PRIVATE q5_warnings ${link} q5_build_paths
                        GTest::gmock GTest::gtest_main)
  # The shared precompiled header holds only where the flags match: the
  # compiler refuses it (an error in a -Werror tree) in a test that does not
  # see the platform's definitions.
  q5_sees_platform(sees_platform ${link})
  if(TARGET q5_test_pch AND sees_platform)
    target_precompile_headers(${name} REUSE_FROM q5_test_pch)
  endif()
  # The suites are registered when ctest starts (cmake/Q5TestSuites.cmake):
  # one ctest test per suite. A test folder may set one variable in
  # Q5_TEST_ENV, no more.
  list(LENGTH Q5_TEST_ENV env_count)
  if(env_count GREATER 1)
    message(FATAL_ERROR "${name}: Q5_TEST_ENV holds more than one variable")
  endif()
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"include([==[${PROJECT_SOURCE_DIR}/cmake/Q5TestSuites.cmake]==])
q5_add_gtest_suites([==[$<TARGET_FILE:${name}>]==] [==[${CMAKE_CURRENT_BINARY_DIR}]==]
  [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake]==] [==[${Q5_TEST_ENV}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
  # The suites are listed as the executable is linked, in parallel with the
  # rest of the build; ctest then finds the list newer than the executable
  # and starts at once, instead of starting every executable in turn.
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} "-DQ5_LIST_EXECUTABLE=$<TARGET_FILE:${name}>"
            "-DQ5_LIST_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}"
            "-DQ5_LIST_FILE=${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake"
            -P ${PROJECT_SOURCE_DIR}/cmake/Q5TestSuites.cmake
    VERBATIM)
endfunction()

# q5_test_support(NAME [OBJECT] SOURCES src... [LINK lib...])
# A library of test helpers that several executables share, compiled once
# with the flags of the test sources that use it (q5_test): the tests'
# optimisation level and, where it sees the platform, their precompiled
# header. Its sources leave the glob of a q5_test in their folder. OBJECT
# makes an object library, for a source that must be linked whole (one that
# replaces a global function that nothing else references by name).
function(q5_test_support name)
  cmake_parse_arguments(ARG "OBJECT" "" "SOURCES;LINK" ${ARGN})
  set(sources)
  foreach(source ${ARG_SOURCES})
    get_filename_component(path ${source} ABSOLUTE)
    list(APPEND sources ${path})
  endforeach()
  if(ARG_OBJECT)
    add_library(${name} OBJECT ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  set_property(GLOBAL APPEND PROPERTY Q5_TEST_SUPPORT_SOURCES ${sources})
  target_compile_options(${name} PRIVATE ${Q5_TEST_OPTIMISATION})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  # GoogleTest's definitions are those of the test executables, which the
  # precompiled header is made with.
  target_link_libraries(${name} PRIVATE q5_warnings GTest::gmock PUBLIC ${ARG_LINK})
  q5_sees_platform(sees_platform ${ARG_LINK})
  if(TARGET q5_test_pch AND sees_platform)
    target_precompile_headers(${name} REUSE_FROM q5_test_pch)
  endif()
endfunction()

# q5_xvfb_test(NAME COMMAND cmd args...)
# A test that needs a display: runs under its own Xvfb server.
function(q5_xvfb_test name)
  cmake_parse_arguments(ARG "" "" "COMMAND" ${ARGN})
  find_program(Q5_XVFB_RUN xvfb-run REQUIRED)
  add_test(NAME ${name}
           COMMAND ${Q5_XVFB_RUN} -a -s "-screen 0 1280x1024x24" ${ARG_COMMAND})
  # A display test runs for many seconds: a high cost makes a parallel ctest
  # start it among the first, so that it never ends a run alone.
  set_tests_properties(${name} PROPERTIES COST 100 ENVIRONMENT
    "${Q5_TEST_ENV};LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan-display.supp:print_suppressions=0")
endfunction()
