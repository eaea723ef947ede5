# Prints what the toolchain file sets NAME to for KARTOTEKA_DEBIAN_ARCH,
# or with no architecture given, the architectures there are.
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
