# Debian's ppc64el cross toolchain (g++-powerpc64le-linux-gnu) and qemu-user
# (qemu-user-static), which runs what it builds.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(CMAKE_C_COMPILER powerpc64le-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER powerpc64le-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/powerpc64le-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc64le-static -L /usr/powerpc64le-linux-gnu)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ppc64el)
set(KARTOTEKA_RPM_ARCHITECTURE ppc64le)
set(KARTOTEKA_EXPECTED_LINK_MODE runtime)
include("${CMAKE_CURRENT_LIST_DIR}/../DebianCross.cmake")
