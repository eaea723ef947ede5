# How the program is linked, chosen with KARTOTEKA_LINK:
#
#   static   a static position-independent executable (the default): no
#            dynamic loader and no shared library to map, look up or
#            relocate, which is most of what a run costs; its addresses are
#            still randomised, since it stays an ELF file of type DYN.
#   runtime  libc shared, libstdc++ and libgcc linked in.
#   shared   everything shared, as a distribution links.
#
# Where the toolchain cannot link a static PIE, configure says why and
# links as runtime instead. A Windows program is linked static whatever
# KARTOTEKA_LINK says: it then needs no DLL that Windows does not have, and
# the linker makes its addresses random (dynamic base, high entropy on
# x86-64) and its data not executable (NX) by itself.

set(KARTOTEKA_LINK
    static
    CACHE STRING "How kartoteka is linked: static, runtime or shared")
set_property(CACHE KARTOTEKA_LINK PROPERTY STRINGS static runtime shared)
if(NOT KARTOTEKA_LINK MATCHES "^(static|runtime|shared)$")
  message(FATAL_ERROR "KARTOTEKA_LINK is '${KARTOTEKA_LINK}'; "
                      "it takes static, runtime or shared")
endif()

# The link mode in force: KARTOTEKA_LINK, unless a static PIE cannot be had.
set(KARTOTEKA_LINK_MODE "${KARTOTEKA_LINK}")

# Whether a static PIE links and runs (natively, or through the emulator of
# a cross build; a cross build without one can only link it) rests on the compiler, the flags it compiles and links
# with, the build type's included, its sysroot and the emulator: the
# options found are cached under a name made of all of them, so that any
# change asks anew and a configuration met before is not asked again. Only
# options that worked are kept: a failure is tried again at the next
# configure, since its cause (a library not installed) may be gone by then.
string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
string(
  SHA256 key
  "${CMAKE_CXX_COMPILER}|${CMAKE_CXX_COMPILER_VERSION}|${CMAKE_CXX_FLAGS}|\
${CMAKE_CXX_FLAGS_${type}}|${CMAKE_EXE_LINKER_FLAGS}|\
${CMAKE_EXE_LINKER_FLAGS_${type}}|${CMAKE_SYSROOT}|\
${CMAKE_CROSSCOMPILING_EMULATOR}")
string(SUBSTRING "${key}" 0 16 key)
set(verdict KARTOTEKA_STATIC_PIE_${key})
if(WIN32)
  set(KARTOTEKA_LINK_MODE static)
elseif(KARTOTEKA_LINK STREQUAL "static" AND NOT DEFINED CACHE{${verdict}})
  set(check check_cxx_source_runs)
  if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(check check_cxx_source_compiles)
  endif()
  include(CheckCXXSourceRuns)
  include(CheckCXXSourceCompiles)
  set(CMAKE_TRY_COMPILE_CONFIGURATION "${CMAKE_BUILD_TYPE}")
  set(CMAKE_REQUIRED_FLAGS -fPIE)
  set(probe "#include <cstdio>\nint main() { return std::puts(\"\") < 0; }\n")
  # Packed relative relocations (DT_RELR) shrink what the start-up code of
  # a static PIE still has to relocate. A linker that does not know them
  # may say so in a warning only, which --fatal-warnings makes a failure
  # when it comes first.
  set(packed -static-pie "LINKER:-z,pack-relative-relocs")
  set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie "LINKER:--fatal-warnings"
                                  "LINKER:-z,pack-relative-relocs")
  cmake_language(CALL ${check} "${probe}" KARTOTEKA_STATIC_PIE_PACKED)
  set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie)
  if(KARTOTEKA_STATIC_PIE_PACKED)
    set(found "${packed}")
  else()
    cmake_language(CALL ${check} "${probe}" KARTOTEKA_STATIC_PIE_PLAIN)
    set(found "${KARTOTEKA_STATIC_PIE_PLAIN}")
    if(found)
      set(found -static-pie)
    endif()
  endif()
  # The verdict below is what is kept, not the checks' own entries.
  foreach(check IN ITEMS PACKED PLAIN)
    foreach(entry IN ITEMS "" _COMPILED _EXITCODE)
      unset(KARTOTEKA_STATIC_PIE_${check}${entry} CACHE)
    endforeach()
  endforeach()

  if(found)
    set(${verdict}
        "${found}"
        CACHE INTERNAL "The link options of a static PIE, for what they rest on")
  else()
    set(hint "")
    execute_process(
      COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=rcrt1.o
      OUTPUT_VARIABLE start_file
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT IS_ABSOLUTE "${start_file}")
      set(hint ": the C library has no start file for static PIEs (rcrt1.o)")
    endif()
    message(STATUS "kartoteka: no static PIE links and runs here${hint} \
(see CMakeFiles/CMakeConfigureLog.yaml, or CMakeError.log before CMake \
3.26), so it is linked as KARTOTEKA_LINK=runtime")
    set(KARTOTEKA_LINK_MODE runtime)
  endif()
endif()
if(WIN32)
  set(KARTOTEKA_STATIC_OPTIONS -static)
elseif(KARTOTEKA_LINK STREQUAL "static")
  set(KARTOTEKA_STATIC_OPTIONS "$CACHE{${verdict}}")
endif()

# Everything that may go into a static PIE is built for one, libraries and
# objects included: a compiler that does not make PIEs by default would
# otherwise leave code that cannot be linked into it.
if(KARTOTEKA_LINK_MODE STREQUAL "static" AND NOT WIN32)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()

# Builds the program target as kartoteka is built, and links it in the
# mode in force. It throws nothing, so it is compiled without exceptions
# and no part of the C++ run-time's exception support is linked in. In
# every mode the relocated data is made read-only once the relocations are
# done (RELRO), as Debian builds programs: most linkers do that by default,
# MIPS's does not. A Windows program carries no link time in its header,
# so that the same source gives the same bytes.
function(kartoteka_link target)
  target_compile_options(${target} PRIVATE -fno-exceptions)
  if(WIN32)
    target_link_options(${target} PRIVATE "LINKER:--no-insert-timestamp")
  else()
    target_link_options(${target} PRIVATE "LINKER:-z,relro")
  endif()
  if(KARTOTEKA_LINK_MODE STREQUAL "static")
    target_link_options(${target} PRIVATE ${KARTOTEKA_STATIC_OPTIONS})
  elseif(KARTOTEKA_LINK_MODE STREQUAL "runtime")
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
