# The Debian architecture KARTOTEKA_DEBIAN_ARCH of cmake/DebianTargets.cmake,
# with Debian's cross compiler, its C library's folder, and qemu-user to
# run the tests.
include("${CMAKE_CURRENT_LIST_DIR}/../DebianTargets.cmake")
# try_compile reads this file again, in projects of its own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KARTOTEKA_DEBIAN_ARCH)
set(row "")
foreach(target IN LISTS KARTOTEKA_DEBIAN_TARGETS)
  string(REGEX MATCHALL "[^ ]+" target "${target}")
  list(GET target 0 name)
  if(name STREQUAL KARTOTEKA_DEBIAN_ARCH)
    set(row "${target}")
  endif()
endforeach()
if(NOT row)
  message(FATAL_ERROR "kartoteka: KARTOTEKA_DEBIAN_ARCH is "
                      "'${KARTOTEKA_DEBIAN_ARCH}', not an architecture of "
                      "cmake/DebianTargets.cmake")
endif()
list(GET row 1 qemu)
list(GET row 2 KARTOTEKA_EXPECTED_LINK_MODE)
find_program(KARTOTEKA_DPKG_ARCHITECTURE dpkg-architecture)
if(NOT KARTOTEKA_DPKG_ARCHITECTURE)
  message(FATAL_ERROR "kartoteka: dpkg-architecture (Debian's dpkg-dev) is "
                      "not installed; it names the cross compiler and the "
                      "folders of ${KARTOTEKA_DEBIAN_ARCH}")
endif()
foreach(variable IN ITEMS GNU_TYPE GNU_CPU)
  execute_process(
    COMMAND "${KARTOTEKA_DPKG_ARCHITECTURE}" -a "${KARTOTEKA_DEBIAN_ARCH}"
            -qDEB_HOST_${variable}
    OUTPUT_VARIABLE ${variable}
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR "${GNU_CPU}")
set(CMAKE_C_COMPILER "${GNU_TYPE}-gcc")
set(CMAKE_CXX_COMPILER "${GNU_TYPE}-g++")
set(CMAKE_FIND_ROOT_PATH "/usr/${GNU_TYPE}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR "qemu-${qemu}" -L "/usr/${GNU_TYPE}")
