# Runs SCRIPT with the goals GOALS over every result of the folder RESULTS,
# then the one result CASE ("-": none) which replaces its executable's;
# fails unless it exits with STATUS and prints the table of EXPECTED below
# its first line (the machine's load, which differs from run to run).
file(GLOB results "${RESULTS}/*.json")
list(SORT results)
if(NOT CASE STREQUAL "-")
  list(APPEND results "${CASE}")
endif()
execute_process(COMMAND "${SCRIPT}" --goals "${GOALS}" ${results}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${result}, expected ${STATUS}\n${output}${errors}")
endif()
string(REGEX REPLACE "^load average [^\n]*\n" "" table "${output}")
if(table STREQUAL output)
  message(FATAL_ERROR "no load average above the table:\n${output}")
endif()
file(READ "${EXPECTED}" expected)
if(NOT table STREQUAL expected)
  message(FATAL_ERROR "printed:\n${table}\nexpected:\n${expected}")
endif()
