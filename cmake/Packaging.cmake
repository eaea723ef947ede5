# The archives: `bash packaging/archives.sh build` makes the source tarball
# and the installed tree as a tarball, named for its Debian architecture,
# each with its checksum, reading from the build folder's cache what it
# needs. The Debian package and the RPM are made by the distributions' own
# tools, from debian/ and packaging/kartoteka.spec. Included by a top-level
# build only: a parent project packages itself.

# Debian's name for the architecture: the toolchain file's, or this
# machine's; for Windows, windows- and the processor; for WASI, web, the
# page that runs the module.
set(architecture "${KARTOTEKA_DEBIAN_ARCH}")
if(WIN32)
  set(architecture "windows-${CMAKE_SYSTEM_PROCESSOR}")
elseif(CMAKE_SYSTEM_NAME STREQUAL "WASI")
  set(architecture web)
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
