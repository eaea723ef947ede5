# Debian's s390x cross toolchain (g++-s390x-linux-gnu) and qemu-user
# (qemu-user-static), which runs what it builds.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CMAKE_C_COMPILER s390x-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER s390x-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/s390x-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x-static -L /usr/s390x-linux-gnu)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE s390x)
set(KARTOTEKA_RPM_ARCHITECTURE s390x)
set(KARTOTEKA_EXPECTED_LINK_MODE runtime)
include("${CMAKE_CURRENT_LIST_DIR}/../DebianCross.cmake")
