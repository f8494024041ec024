# Runs SCRIPT on TREE; fails unless it exits with STATUS and prints exactly
# the offending line LINE ("-": no line at all).
execute_process(COMMAND "${SCRIPT}" "${TREE}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${result}, expected ${STATUS}\n${output}${errors}")
endif()
string(STRIP "${output}" printed)
if(LINE STREQUAL "-")
  set(expected "")
else()
  set(expected "${LINE}")
endif()
if(NOT printed STREQUAL expected)
  message(FATAL_ERROR "printed:\n${printed}\nexpected:\n${expected}")
endif()
