# The Debian architectures kartoteka is cross-built for, with what
# dpkg-architecture cannot say: qemu-user's name (qemu-NAME), how a
# default build is linked there (static where the cross C library has
# rcrt1.o for a static PIE, static-packed where its linker packs relative
# relocations too), and the Debian releases that have it. Each also has a
# preset, a row of the README's table (Facts.Agree holds both to
# this one) and a cross compiler in .ci/packages.
#
#   Debian   qemu      static build  releases
set(KARTOTEKA_DEBIAN_TARGETS
    "arm64    aarch64   static        12,13"
    "armel    arm       runtime       12,13"
    "armhf    arm       runtime       12,13"
    "i386     i386      static-packed 12,13"
    "mips64el mips64el  runtime       12"
    "mipsel   mipsel    runtime       12"
    "ppc64el  ppc64le   runtime       12,13"
    "riscv64  riscv64   runtime       13"
    "s390x    s390x     runtime       12,13")
