# Debian's mips64el cross toolchain (g++-mips64el-linux-gnuabi64) and qemu-user
# (qemu-user-static), which runs what it builds.
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(CMAKE_C_COMPILER mips64el-linux-gnuabi64-gcc)
set(CMAKE_CXX_COMPILER mips64el-linux-gnuabi64-g++)
set(CMAKE_FIND_ROOT_PATH /usr/mips64el-linux-gnuabi64)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-mips64el-static -L /usr/mips64el-linux-gnuabi64)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE mips64el)
set(KARTOTEKA_RPM_ARCHITECTURE mips64el)
set(KARTOTEKA_EXPECTED_LINK_MODE runtime)
include("${CMAKE_CURRENT_LIST_DIR}/../DebianCross.cmake")
