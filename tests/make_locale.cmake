# Builds the test locale LOCALE with LOCALEDEF, in the byte order BYTE_ORDER
# of the target (BIG_ENDIAN or LITTLE_ENDIAN; this machine's when empty),
# then touches STAMP. A machine without locale sources cannot build it:
# that is said, and the build goes on.
file(MAKE_DIRECTORY "${LOCALE}")
set(order "")
if(BYTE_ORDER STREQUAL "BIG_ENDIAN")
  set(order --big-endian)
elseif(BYTE_ORDER STREQUAL "LITTLE_ENDIAN")
  set(order --little-endian)
endif()
execute_process(
  COMMAND "${LOCALEDEF}" ${order} -i cs_CZ -f UTF-8 "${LOCALE}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(
    "kartoteka: the test locale cs_CZ.UTF-8 could not be built, so its test "
    "will be skipped (Debian: apt-get install locales): ${output}")
endif()
file(TOUCH "${STAMP}")
