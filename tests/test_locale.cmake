# Builds the test locale cs_CZ.UTF-8 in LOCALES with LOCALEDEF (empty where
# the machine has none), in the byte order ORDER, unless it is there. A
# locale that cannot be built is no failure: the test that needs it says
# so when it is skipped.
#   cmake -DLOCALEDEF=... -DORDER=--little-endian -DLOCALES=... -P test_locale.cmake
if(EXISTS "${LOCALES}/cs_CZ.UTF-8/LC_NUMERIC")
  return()
endif()
if(NOT LOCALEDEF)
  message("kartoteka: no localedef, so the test locale is not built "
          "(Debian: apt-get install locales)")
  return()
endif()
file(MAKE_DIRECTORY "${LOCALES}")
execute_process(
  COMMAND "${LOCALEDEF}" ${ORDER} -i cs_CZ -f UTF-8 "${LOCALES}/cs_CZ.UTF-8"
  RESULT_VARIABLE failed
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(failed)
  message("kartoteka: the test locale cs_CZ.UTF-8 could not be built "
          "(Debian: apt-get install locales): ${output}")
endif()
