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
  # The folder the prefix is made in is there before the first start,
  # which lists the tests. Debian's Wine, where /run/user/UID is missing,
  # keeps the server's socket in /tmp/NAME, NAME read from the prefix's
  # file wineserver (which it writes, with a new folder, when it is not
  # there): NAME here leads from /tmp back up to the folder beside the
  # prefix, so that nothing of Wine's lands in /tmp.
  foreach(assignment IN LISTS KARTOTEKA_WINE_ENVIRONMENT)
    if(assignment MATCHES "^WINEPREFIX=(.*)/([^/]+)$")
      set(wine_folder "${CMAKE_MATCH_1}")
      set(prefix "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
      file(MAKE_DIRECTORY "${prefix}")
      file(REAL_PATH /tmp slash_tmp)
      file(REAL_PATH "${wine_folder}" wine_folder)
      file(RELATIVE_PATH server_folder "${slash_tmp}" "${wine_folder}/server")
      file(REMOVE "${prefix}/wineserver")
      file(WRITE "${prefix}/wineserver" "${server_folder}")
      # Wine takes the file as its own only so, and otherwise writes anew.
      file(CHMOD "${prefix}/wineserver" PERMISSIONS OWNER_READ)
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
