# Windows on KARTOTEKA_WINDOWS_ARCH (x86_64 or i686), with Debian's
# MinGW-w64 cross compiler, and Wine to run the tests.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KARTOTEKA_WINDOWS_ARCH)
if(NOT KARTOTEKA_WINDOWS_ARCH MATCHES "^(x86_64|i686)$")
  message(FATAL_ERROR "kartoteka: KARTOTEKA_WINDOWS_ARCH is "
                      "'${KARTOTEKA_WINDOWS_ARCH}', not x86_64 or i686")
endif()
set(triplet "${KARTOTEKA_WINDOWS_ARCH}-w64-mingw32")
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR "${KARTOTEKA_WINDOWS_ARCH}")
set(CMAKE_C_COMPILER "${triplet}-gcc-posix")
set(CMAKE_CXX_COMPILER "${triplet}-g++-posix")
set(CMAKE_RC_COMPILER "${triplet}-windres")
set(CMAKE_FIND_ROOT_PATH "/usr/${triplet}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Wine's prefix in the build folder (the server's socket beside it: see
# tests.cmake), and nothing of Wine's own on standard error. TMPDIR is
# unset: where /run/user/UID is missing, Debian 13's Wine (10.0~repack-6)
# frees the string getenv("TMPDIR") gives, and every Wine process,
# wineserver too, aborts with "free(): invalid pointer".
set(KARTOTEKA_WINE_ENVIRONMENT -u TMPDIR "WINEPREFIX=${CMAKE_BINARY_DIR}/wine/prefix"
                               WINEDEBUG=-all)
# A 64-bit program runs under Wine's 64-bit loader itself: Debian's wine
# command starts it from the 32-bit one, which ends with status 0 when
# the program is killed, and so would pass a crash off as a success.
set(loader wine)
if(KARTOTEKA_WINDOWS_ARCH STREQUAL "x86_64")
  find_program(KARTOTEKA_WINE64 wine64 PATHS /usr/lib/wine REQUIRED)
  set(loader "${KARTOTEKA_WINE64}")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR env ${KARTOTEKA_WINE_ENVIRONMENT} ${loader})
