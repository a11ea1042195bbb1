# Checks that a headless program links no Qt Widgets library.
# Run as: cmake -DPROGRAM=<path> -P NoWidgets.cmake
execute_process(COMMAND ldd "${PROGRAM}" OUTPUT_VARIABLE libraries RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ldd failed on ${PROGRAM}")
endif()
if(libraries MATCHES "libQt[0-9]*Widgets")
  message(FATAL_ERROR "${PROGRAM} links Qt Widgets:\n${libraries}")
endif()
message(STATUS "${PROGRAM} links no Qt Widgets.")
