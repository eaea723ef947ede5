# What every toolchain file in cmake/toolchains/ shares: a Linux target
# whose libraries, headers and packages come from the cross C library's
# folder (CMAKE_FIND_ROOT_PATH), and whose build tools come from this
# machine. Each toolchain file names, besides its compilers, folders and
# emulator, Debian's and rpm's names for the architecture
# (CPACK_DEBIAN_PACKAGE_ARCHITECTURE, KARTOTEKA_RPM_ARCHITECTURE) and how
# the program is linked there (KARTOTEKA_EXPECTED_LINK_MODE), which the
# tests and the release checks hold the build and its packages to.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
