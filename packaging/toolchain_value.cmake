# Prints the value that the toolchain file gives the variable NAME for the
# Debian architecture KARTOTEKA_DEBIAN_ARCH, a list's items joined by
# blanks; with ARCH unset, the architectures there are. The checks ask
# CMake what the toolchain file says rather than read it themselves.
#   cmake -D KARTOTEKA_DEBIAN_ARCH=arm64 -D NAME=... -P packaging/toolchain_value.cmake
if(NOT DEFINED KARTOTEKA_DEBIAN_ARCH)
  include("${CMAKE_CURRENT_LIST_DIR}/../cmake/DebianTargets.cmake")
  set(NAME architectures)
  set(architectures "")
  foreach(target IN LISTS KARTOTEKA_DEBIAN_TARGETS)
    string(REGEX MATCH "^[^ ]+" target "${target}")
    list(APPEND architectures "${target}")
  endforeach()
else()
  include("${CMAKE_CURRENT_LIST_DIR}/../cmake/toolchains/debian.cmake")
endif()
list(JOIN ${NAME} " " value)
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${value}")
