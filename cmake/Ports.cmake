# The ports: each is a folder of ports/, taken in by one line of the top
# CMakeLists.txt that reads its port.cmake. That file says, where the
# build is for its platform, what the build does otherwise, in the
# variables below, which hold the core's values until a port sets them;
# the port's tests.cmake and checks.cmake, where it has them, are read
# with the tests and the checks (kartoteka_ports_at).
set(KARTOTEKA_PORTS "")

# The program's sources beside main.cpp, and the options that it alone,
# not the test copies of it, is linked with.
set(KARTOTEKA_PORT_SOURCES "")
set(KARTOTEKA_PORT_PROGRAM_LINK "")
# How the program is linked where the platform links it one way only: in
# words, for the copyright file, with the names of the parts it holds
# (kartoteka_holds_NAME tells each) and the link options.
set(KARTOTEKA_PORT_LINKED "")
set(KARTOTEKA_PORT_HOLDS "")
set(KARTOTEKA_PORT_LINK "")
# A C library other than the toolchain's, with which the program can only
# be a static PIE (see cmake/KartotekaLink.cmake): its name, the options
# that compile against its headers (words a shell takes as they are), and
# those that C++'s need before them, those that link a static PIE with its
# start files ahead of the objects, and the files linked after them; and the parts the
# program holds then, as above.
set(KARTOTEKA_PORT_C_LIBRARY "")
set(KARTOTEKA_PORT_C_COMPILE "")
set(KARTOTEKA_PORT_CXX_COMPILE "")
set(KARTOTEKA_PORT_C_START "")
set(KARTOTEKA_PORT_C_END "")
# The texts installed beside the copyright file, of what the program holds.
set(KARTOTEKA_PORT_NOTICES "")
# The archive's name for its platform, and the script that makes it, in
# place of the installed tree's tarball (see packaging/archives.sh).
set(KARTOTEKA_PORT_ARCHITECTURE "")
set(KARTOTEKA_PORT_ARCHIVE "")
# How the tests meet the program there (see tests/CMakeLists.txt): the
# line ends it writes; whether the emulator writes files of its own, and
# what a write over the file-size limit says; whether the test locale and
# the GoogleTest suites are of use; the suites' own way of starting a
# program, the options they are linked with, the prefix of the programs'
# paths, how long listing their cases may take, and the fixtures that
# every test which starts the program requires.
set(KARTOTEKA_PORT_LINE_ENDS lf)
set(KARTOTEKA_PORT_EMULATOR_WRITES_FILES OFF)
set(KARTOTEKA_PORT_TOO_LARGE "File too large")
set(KARTOTEKA_PORT_NO_TEST_LOCALE OFF)
set(KARTOTEKA_PORT_NO_SUITES OFF)
set(KARTOTEKA_PORT_CHILD_PROCESS "")
set(KARTOTEKA_PORT_TESTS_LINK "")
set(KARTOTEKA_PORT_PATH_PREFIX "")
set(KARTOTEKA_PORT_DISCOVERY_TIMEOUT 5)
set(KARTOTEKA_PORT_FIXTURES "")

# Reads the file STEP.cmake of every port that has one, in the scope of
# the caller.
macro(kartoteka_ports_at step)
  foreach(port IN LISTS KARTOTEKA_PORTS)
    include("${port}/${step}.cmake" OPTIONAL)
  endforeach()
endmacro()
