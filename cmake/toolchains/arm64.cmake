# Debian's arm64 cross toolchain (g++-aarch64-linux-gnu) and qemu-user
# (qemu-user-static), which runs what it builds.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L /usr/aarch64-linux-gnu)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
set(KARTOTEKA_RPM_ARCHITECTURE aarch64)
set(KARTOTEKA_EXPECTED_LINK_MODE static)
include("${CMAKE_CURRENT_LIST_DIR}/../DebianCross.cmake")
