# The group musl: the static-PIE probe against a musl whose start-up reads
# no relocations; the README's commands, and on the build they made, a
# run's cost against the default build's and the same register's in C.
kartoteka_check(Musl.ProbeFailsWhereRelocationsAreNotRead)
kartoteka_check(Musl.ReadmeCommandsWorkAsWritten SETUP musl_build)
if(KARTOTEKA_LINK_MODE STREQUAL "static" AND NOT KARTOTEKA_PORT_C_LIBRARY)
  kartoteka_check(Musl.CostsAsTheSameInC "$<TARGET_FILE:kartoteka>" REQUIRES musl_build)
endif()
