# Builds the test locale LOCALE with LOCALEDEF, then touches STAMP. A machine
# without locale sources cannot build it: that is said, and the build goes on.
file(MAKE_DIRECTORY "${LOCALE}")
execute_process(
  COMMAND "${LOCALEDEF}" -i cs_CZ -f UTF-8 "${LOCALE}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(
    "kartoteka: the test locale cs_CZ.UTF-8 could not be built, so its test "
    "will be skipped (Debian: apt-get install locales): ${output}")
endif()
file(TOUCH "${STAMP}")
