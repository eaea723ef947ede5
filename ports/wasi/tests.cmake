# The module's own tests, read with the tests (tests/), where the build is
# for WASI: what it imports and its size, and its failed writes, through
# the emulator. WASI has no signals: over the file-size limit a write
# fails either way.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "WASI")
  return()
endif()
add_test(NAME Program.IsSelfContained
         COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/tests/wasi_module.sh"
                 "$<TARGET_FILE:kartoteka>" "${CMAKE_STRIP}")
set_tests_properties(Program.IsSelfContained PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME Program.FailsOnAFullDevice
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/failed_write.sh"
                 "No space left on device" ${emulator} "$<TARGET_FILE:kartoteka>")
set_tests_properties(Program.FailsOnAFullDevice PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME Program.FailsOverTheFileSizeLimit
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/file_size_limit.sh"
                 --no-signals "File too large" "" ${emulator}
                 "$<TARGET_FILE:kartoteka>")
