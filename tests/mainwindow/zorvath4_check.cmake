# A hidden run ("iS" keeps the main window hidden) reads the whole staged folder, then refuses the
# arguments: its messages go to standard error and it ends with exit code 2, without a screen.
execute_process(COMMAND ${ZORVATH} iS nothing.PRO
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 2)
  message(FATAL_ERROR "exit code ${result}, expected 2\n${out}\n${err}")
endif()
string(FIND "${err}" "Invalid input parameters!" found)
if(found EQUAL -1)
  message(FATAL_ERROR "no refusal on standard error:\n${err}")
endif()
foreach(word "is missing" "ERROR: AddressSanitizer" "LeakSanitizer" "runtime error")
  string(FIND "${err}" "${word}" bad)
  if(NOT bad EQUAL -1)
    message(FATAL_ERROR "unexpected \"${word}\" on standard error:\n${err}")
  endif()
endforeach()
