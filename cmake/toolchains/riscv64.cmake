# Debian's riscv64 cross toolchain (g++-riscv64-linux-gnu) and qemu-user
# (qemu-user-static), which runs what it builds.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(CMAKE_C_COMPILER riscv64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER riscv64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/riscv64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-riscv64-static -L /usr/riscv64-linux-gnu)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE riscv64)
set(KARTOTEKA_RPM_ARCHITECTURE riscv64)
set(KARTOTEKA_EXPECTED_LINK_MODE runtime)
include("${CMAKE_CURRENT_LIST_DIR}/../DebianCross.cmake")
