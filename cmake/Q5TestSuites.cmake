# Registers a GoogleTest executable's suites as ctest tests, one test per
# suite, when ctest starts (the directory's TEST_INCLUDE_FILES include this
# file through a small script that q5_test() generates).
#
# One process runs all the tests of a suite: most of a sanitised test's cost
# is the process's start and the fixtures it builds once, so a process per
# test would spend most of the run starting. A ctest test is named like its
# suite ("Suite", "Prefix/Suite", "Suite/0" for a typed suite), so that
# `ctest -R` on a suite still selects it, and a failing test's full name is
# printed by GoogleTest in the output ctest shows on failure. A suite name
# must therefore be unique across the executables: a second one becomes a
# failing test whose name says where both are.
#
# The executable is listed (--gtest_list_tests) only when it is newer than
# the list kept beside it: sanitised binaries are slow to start. The build
# writes the list as it links the executable (q5_test), so ctest lists only
# an executable that was relinked without it.
#
# q5_add_gtest_suites(EXECUTABLE WORKING_DIRECTORY LIST_FILE [ENVIRONMENT])

function(q5_add_gtest_suites executable working_directory list_file)
  set(environment "${ARGN}")
  get_filename_component(target ${executable} NAME)
  if(NOT EXISTS "${executable}")
    # Not built: a test that fails and says so, as a missing test must.
    add_test(${target}_NOT_BUILT ${executable})
    return()
  endif()

  if(NOT EXISTS "${list_file}" OR "${executable}" IS_NEWER_THAN "${list_file}")
    q5_list_gtest_suites("${executable}" "${working_directory}" "${list_file}")
  endif()
  # Sets q5_suites and q5_suite_size_<suite>.
  include("${list_file}")

  foreach(suite IN LISTS q5_suites)
    get_property(owner GLOBAL PROPERTY "q5_suite_owner_${suite}")
    if(owner)
      # A test whose command does not exist: ctest reports it as failed.
      add_test("${suite}_IS_IN_${owner}_AND_${target}" "${suite}-has-two-executables")
      continue()
    endif()
    set_property(GLOBAL PROPERTY "q5_suite_owner_${suite}" "${target}")
    add_test("${suite}" "${executable}" "--gtest_filter=${suite}.*")
    # Without the times of an earlier run, a parallel ctest starts the
    # suites of most tests first, so that a long suite does not end the run
    # alone.
    set_tests_properties("${suite}" PROPERTIES
      COST ${q5_suite_size_${suite}} WORKING_DIRECTORY "${working_directory}")
    if(environment)
      set_tests_properties("${suite}" PROPERTIES ENVIRONMENT "${environment}")
    endif()
    if(suite MATCHES "(^|/)DISABLED_")
      set_tests_properties("${suite}" PROPERTIES DISABLED TRUE)
    endif()
  endforeach()
endfunction()

# Writes LIST_FILE: the executable's suites in the order it lists them, and
# the number of tests of each.
function(q5_list_gtest_suites executable working_directory list_file)
  execute_process(COMMAND "${executable}" --gtest_list_tests
                  WORKING_DIRECTORY "${working_directory}"
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors
                  RESULT_VARIABLE result TIMEOUT 300)
  if(NOT result EQUAL 0)
    string(REPLACE "\n" "\n    " errors "${errors}")
    message(FATAL_ERROR "Listing the tests of ${executable} failed (${result}):\n    ${errors}")
  endif()
  set(suites)
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    # A suite line starts in the first column and ends with the suite's dot,
    # before an optional "# TypeParam = ..." comment; test lines are
    # indented.
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      list(APPEND suites "${suite}")
      set(size_${suite} 0)
    elseif(line MATCHES "^  [^ ]" AND suites)
      math(EXPR size_${suite} "${size_${suite}} + 1")
    endif()
  endforeach()
  set(script "set(q5_suites [==[${suites}]==])\n")
  foreach(suite IN LISTS suites)
    string(APPEND script "set([==[q5_suite_size_${suite}]==] ${size_${suite}})\n")
  endforeach()
  file(WRITE "${list_file}" "${script}")
endfunction()

# Run as a script (cmake -P) after an executable is linked: writes its list.
if(Q5_LIST_EXECUTABLE)
  q5_list_gtest_suites("${Q5_LIST_EXECUTABLE}" "${Q5_LIST_DIRECTORY}" "${Q5_LIST_FILE}")
endif()
