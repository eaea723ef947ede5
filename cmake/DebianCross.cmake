# What every toolchain file in cmake/toolchains/ shares: a Linux target
# whose libraries, headers and packages come from the cross C library's
# folder (CMAKE_FIND_ROOT_PATH), and whose build tools come from this
# machine.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
