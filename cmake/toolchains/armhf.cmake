# Debian's armhf cross toolchain (g++-arm-linux-gnueabihf) and qemu-user
# (qemu-user-static), which runs what it builds.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_FIND_ROOT_PATH /usr/arm-linux-gnueabihf)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm-static -L /usr/arm-linux-gnueabihf)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE armhf)
set(KARTOTEKA_RPM_ARCHITECTURE armv7hl)
set(KARTOTEKA_EXPECTED_LINK_MODE runtime)
include("${CMAKE_CURRENT_LIST_DIR}/../DebianCross.cmake")
