# Windows, with Debian's MinGW-w64 cross compilers and Wine to run what
# they build (see README.md here): what such a build does otherwise than
# the core's. Its toolchain file is toolchain.cmake here, given by the
# presets of CMakePresets.json here.
list(APPEND KARTOTEKA_PORTS "${CMAKE_CURRENT_LIST_DIR}")
if(NOT WIN32)
  return()
endif()

# What Windows shows of the program, and the manifest that asks for no
# more rights than its user has.
enable_language(RC)
configure_file("${CMAKE_CURRENT_LIST_DIR}/kartoteka.rc.in" kartoteka.rc @ONLY)
configure_file("${CMAKE_CURRENT_LIST_DIR}/kartoteka.exe.manifest"
               kartoteka.exe.manifest @ONLY)
set(KARTOTEKA_PORT_SOURCES "${PROJECT_BINARY_DIR}/kartoteka.rc")

# The program starts at wmain, which hands main the command line as it was
# given, in UTF-8, rather than as the ANSI code page folds it (see
# wide_main.c). The test copies of the program keep the C run-time's
# arguments: the lookalikes of an option are tested on the program itself,
# and wmain's allocation would be one more for a test to count.
enable_language(C)
list(APPEND KARTOTEKA_PORT_SOURCES "${CMAKE_CURRENT_LIST_DIR}/wide_main.c")
set(KARTOTEKA_PORT_PROGRAM_LINK -municode)

# Linked statically, so that it needs no DLL Windows lacks, and with no
# link time in its header, so that the bytes are the same.
set(KARTOTEKA_PORT_LINK -static "LINKER:--no-insert-timestamp")
set(KARTOTEKA_PORT_LINKED "for Windows, linked statically")
set(KARTOTEKA_PORT_HOLDS mingw libgcc)
set(kartoteka_holds_mingw "the MinGW-w64 run-time, under the Zope Public \
License 2.1 and the permissive licences of some of its parts (among them \
the number conversions of gdtoa, under the Lucent licence)")

# The archive is a zip, named windows- and the processor.
set(KARTOTEKA_PORT_ARCHITECTURE "windows-${CMAKE_SYSTEM_PROCESSOR}")
set(KARTOTEKA_PORT_ARCHIVE "${CMAKE_CURRENT_LIST_DIR}/archive.sh")

# How the tests meet the program under Wine: its lines end in CR LF; Wine
# writes files of its own, so a file-size limit stops it before the
# program's last write, and a failed write says "Invalid argument"; the C
# run-time loads no glibc locale, so the test locale is of no use; the
# suites start the programs themselves, by the names Windows gives this
# machine's files (on drive Z), with the tests' code here and GCC's
# libraries linked in, since Wine finds no DLL of the compiler's; the
# first start, which lists the cases, makes Wine's prefix, which takes a
# while; and one Wine server serves the whole run (see tests.cmake).
set(KARTOTEKA_PORT_LINE_ENDS crlf)
set(KARTOTEKA_PORT_EMULATOR_WRITES_FILES ON)
set(KARTOTEKA_PORT_TOO_LARGE "Invalid argument")
set(KARTOTEKA_PORT_NO_TEST_LOCALE ON)
set(KARTOTEKA_PORT_CHILD_PROCESS
    "${CMAKE_CURRENT_LIST_DIR}/tests/child_process_windows.cpp")
set(KARTOTEKA_PORT_TESTS_LINK -static)
set(KARTOTEKA_PORT_PATH_PREFIX "Z:")
set(KARTOTEKA_PORT_DISCOVERY_TIMEOUT 300)
set(KARTOTEKA_PORT_FIXTURES kartoteka_wine)
