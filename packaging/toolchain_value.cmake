# Prints the value that the toolchain file TOOLCHAIN gives the variable
# NAME, a list's items joined by blanks: the release checks ask CMake what
# a toolchain file says rather than read it themselves.
#   cmake -D TOOLCHAIN=cmake/toolchains/arm64.cmake -D NAME=... -P
#   packaging/toolchain_value.cmake
include("${TOOLCHAIN}")
list(JOIN ${NAME} " " value)
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${value}")
