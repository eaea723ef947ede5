# What packaging/archives.sh reads from the cache, for a top-level build
# only: a parent project packages itself.

# Debian's name for the architecture: the toolchain file's, or this
# machine's; for Windows, windows- and the processor; for WASI, web, the
# page that runs the module.
set(architecture "")
if(WIN32)
  set(architecture "windows-${CMAKE_SYSTEM_PROCESSOR}")
elseif(CMAKE_SYSTEM_NAME STREQUAL "WASI")
  set(architecture web)
elseif(DEFINED KARTOTEKA_DEBIAN_ARCH)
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
