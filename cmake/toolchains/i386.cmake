# Debian's i386 cross toolchain (g++-i686-linux-gnu) and qemu-user
# (qemu-user-static), which runs what it builds.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/i686-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386-static -L /usr/i686-linux-gnu)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE i386)
set(KARTOTEKA_RPM_ARCHITECTURE i686)
set(KARTOTEKA_EXPECTED_LINK_MODE static)
include("${CMAKE_CURRENT_LIST_DIR}/../DebianCross.cmake")
