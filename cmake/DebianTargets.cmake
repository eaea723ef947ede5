# The Debian architectures kartoteka is cross-built for, one a row, with
# what dpkg-architecture cannot say of them: the name of qemu-user's
# emulator, rpm's name for the architecture ("-" where no RPM distribution
# ships it, so no RPM is made), and how the program is linked there, which the tests and the release checks hold the build to (a static
# PIE where the cross C library has the start file for one, rcrt1.o).
# Adding a target is adding a row, and its cross compiler to .ci/packages.
#
#   Debian   qemu      rpm       link mode
set(KARTOTEKA_DEBIAN_TARGETS
    "arm64    aarch64   aarch64   static"
    "armel    arm       -         runtime"
    "armhf    arm       -         runtime"
    "i386     i386      i686      static"
    "mips64el mips64el  -         runtime"
    "mipsel   mipsel    -         runtime"
    "ppc64el  ppc64le   ppc64le   runtime"
    "riscv64  riscv64   riscv64   runtime"
    "s390x    s390x     s390x     runtime")
