# The Windows program's own tests, read with the tests (tests/), where the
# build is for Windows.
if(NOT WIN32)
  return()
endif()

# The program needs no DLL that Windows lacks, has its addresses random
# and its data not executable, and says what it is, with a manifest.
add_test(NAME Program.IsSelfContained
         COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/tests/windows_program.sh"
                 "$<TARGET_FILE:kartoteka>" "${CMAKE_OBJDUMP}"
                 "${CMAKE_RC_COMPILER}" "${PROJECT_VERSION}")

# One Wine server for the whole run, which the tests that start a program
# need (see wine_server.sh).
if(KARTOTEKA_WINE_ENVIRONMENT)
  # Its folder for temporary files is there before the first start, which
  # lists the tests, and so is the folder the prefix is made in.
  foreach(assignment IN LISTS KARTOTEKA_WINE_ENVIRONMENT)
    if(assignment MATCHES "^TMPDIR=(.*)$")
      file(MAKE_DIRECTORY "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  # Wine.Server.start and Wine.Server.stop.
  foreach(step IN ITEMS start stop)
    add_test(NAME Wine.Server.${step}
             COMMAND env ${KARTOTEKA_WINE_ENVIRONMENT} bash
                     "${CMAKE_CURRENT_LIST_DIR}/tests/wine_server.sh" ${step})
  endforeach()
  set_tests_properties(Wine.Server.start PROPERTIES FIXTURES_SETUP
                                                    kartoteka_wine)
  set_tests_properties(Wine.Server.stop PROPERTIES FIXTURES_CLEANUP
                                                   kartoteka_wine)
endif()
