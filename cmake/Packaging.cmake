# What packaging/archives.sh reads from the cache, for a top-level build
# only: a parent project packages itself.

# Debian's name for the architecture: the toolchain file's, or this
# machine's; or a port's name for what its archive holds.
set(architecture "${KARTOTEKA_PORT_ARCHITECTURE}")
if(NOT architecture AND DEFINED KARTOTEKA_DEBIAN_ARCH)
  set(architecture "${KARTOTEKA_DEBIAN_ARCH}")
endif()
if(NOT architecture)
  execute_process(
    COMMAND dpkg --print-architecture
    OUTPUT_VARIABLE architecture
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT architecture)
  string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}" architecture)
endif()
set(KARTOTEKA_ARCHITECTURE
    "${architecture}"
    CACHE INTERNAL "Debian's name for the architecture built for")
# The script of a port that makes its own archive in place of the
# tarball of the installed tree (see packaging/archives.sh).
set(KARTOTEKA_ARCHIVE
    "${KARTOTEKA_PORT_ARCHIVE}"
    CACHE INTERNAL "The port's script that makes the archive")
