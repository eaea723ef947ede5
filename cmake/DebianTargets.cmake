# The Debian architectures kartoteka is cross-built for, one a row, with
# what dpkg-architecture cannot say of them: the name of qemu-user's
# emulator (qemu-NAME), rpm's name for the architecture ("-" where no RPM
# distribution ships it, so no RPM is made), how a default build
# (KARTOTEKA_LINK=static) is linked there, which the tests and the checks
# hold it to (a static PIE where the cross C library has the start file
# for one, rcrt1.o; static-packed where its linker packs relative
# relocations too), and the Debian releases of which it is a release
# architecture. Adding a target is adding a row here, its preset to
# CMakePresets.json, its row to the README's table (Release.FactsAgree
# holds both to this table) and its cross compiler to .ci/packages.
#
#   Debian   qemu      rpm       static build  releases
set(KARTOTEKA_DEBIAN_TARGETS
    "arm64    aarch64   aarch64   static        12,13"
    "armel    arm       -         runtime       12,13"
    "armhf    arm       -         runtime       12,13"
    "i386     i386      i686      static-packed 12,13"
    "mips64el mips64el  -         runtime       12"
    "mipsel   mipsel    -         runtime       12"
    "ppc64el  ppc64le   ppc64le   runtime       12,13"
    "riscv64  riscv64   riscv64   runtime       13"
    "s390x    s390x     s390x     runtime       12,13")
