# How the program is linked, KARTOTEKA_LINK (see the README): static, a
# static PIE, where the toolchain can link one (configure says why not,
# and links as runtime); runtime, libc shared; shared, everything shared.
# A port whose platform links one way only says how (KARTOTEKA_PORT_LINKED,
# and its options in KARTOTEKA_PORT_LINK), with all the program holds; a
# port of another C library (KARTOTEKA_PORT_C_LIBRARY) gives its headers,
# start files and archives, with which the program is a static PIE.

set(KARTOTEKA_LINK static CACHE STRING
                          "How kartoteka is linked: static, runtime or shared")
set_property(CACHE KARTOTEKA_LINK PROPERTY STRINGS static runtime shared)
if(NOT KARTOTEKA_LINK MATCHES "^(static|runtime|shared)$")
  message(FATAL_ERROR "KARTOTEKA_LINK is '${KARTOTEKA_LINK}'; it takes static, runtime or shared")
endif()
set(KARTOTEKA_LINK_MODE "${KARTOTEKA_LINK}")
if(KARTOTEKA_PORT_C_LIBRARY AND NOT KARTOTEKA_LINK STREQUAL "static")
  message(FATAL_ERROR "kartoteka: with ${KARTOTEKA_PORT_C_LIBRARY}, the "
                      "program is linked static only, not ${KARTOTEKA_LINK}")
endif()

# Whether a static PIE links and runs (under a cross build's emulator, or
# only links without one) rests on the compiler, its flags, the sysroot and
# the emulator: the options found are cached under a name made of them all;
# a failure is not, since its cause may be gone at the next configure.
string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
set(key "")
foreach(variable IN ITEMS CMAKE_CXX_COMPILER CMAKE_CXX_COMPILER_VERSION CMAKE_CXX_FLAGS
                          CMAKE_CXX_FLAGS_${type} CMAKE_EXE_LINKER_FLAGS
                          CMAKE_EXE_LINKER_FLAGS_${type} CMAKE_SYSROOT
                          CMAKE_CROSSCOMPILING_EMULATOR KARTOTEKA_PORT_C_COMPILE
                          KARTOTEKA_PORT_C_START KARTOTEKA_PORT_C_END)
  if(DEFINED ${variable})
    string(APPEND key "${variable}=${${variable}}|")
  endif()
endforeach()
string(SHA256 key "${key}")
string(SUBSTRING "${key}" 0 16 key)
set(kartoteka_verdict KARTOTEKA_STATIC_PIE_${key})
if(KARTOTEKA_PORT_LINKED)
  set(KARTOTEKA_LINK_MODE static)
elseif(KARTOTEKA_LINK STREQUAL "static"
       AND NOT DEFINED CACHE{${kartoteka_verdict}})
  set(check Runs)
  if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(check Compiles)
  endif()
  include(CheckCXXSource${check})
  set(CMAKE_TRY_COMPILE_CONFIGURATION "${CMAKE_BUILD_TYPE}")
  list(JOIN KARTOTEKA_PORT_C_COMPILE " " flags)
  set(CMAKE_REQUIRED_FLAGS "-fPIE ${flags}")
  set(CMAKE_REQUIRED_LIBRARIES ${KARTOTEKA_PORT_C_END})
  # It reads a pointer that the start-up must relocate, chosen at run
  # time: where the C library's start-up cannot read the relocations the
  # linker wrote (packed ones, say), the run prints garbage or crashes. C's
  # header, not C++'s, which a port's C library may need more for.
  set(probe "#include <stdio.h>
static const char *const words[] = {\"\", \"?\"};
int main(int argc, char **) { return puts(words[argc > 1]) < 0; }
")
  # The toolchain's static PIE, or the port's C library's.
  set(pie -static-pie)
  if(KARTOTEKA_PORT_C_LIBRARY)
    set(pie ${KARTOTEKA_PORT_C_START})
  endif()
  # Packed relative relocations (DT_RELR) first, which shrink what a
  # static PIE's start-up relocates: a linker that does not know them may
  # only warn, which --fatal-warnings makes a failure when it comes first.
  foreach(options IN ITEMS "LINKER:--fatal-warnings;LINKER:-z,pack-relative-relocs" "")
    set(CMAKE_REQUIRED_LINK_OPTIONS ${pie} ${options})
    cmake_language(CALL check_cxx_source_${check} "${probe}" KARTOTEKA_STATIC_PIE)
    # 1 alone is a pass: a cross build's run that failed leaves the words
    # FAILED_TO_RUN, which CMake's if() would take for true.
    set(linked OFF)
    if(KARTOTEKA_STATIC_PIE STREQUAL "1")
      set(linked ON)
    endif()
    # Only the verdict is kept: the check's own entries would answer the
    # next probe, from the cache and, for a failed run, from here.
    foreach(entry IN ITEMS "" _COMPILED _EXITCODE)
      unset(KARTOTEKA_STATIC_PIE${entry} CACHE)
      unset(KARTOTEKA_STATIC_PIE${entry})
    endforeach()
    if(linked)
      list(REMOVE_ITEM CMAKE_REQUIRED_LINK_OPTIONS "LINKER:--fatal-warnings")
      set(${kartoteka_verdict} "${CMAKE_REQUIRED_LINK_OPTIONS}" CACHE INTERNAL
                     "The link options of a static PIE, for what they rest on")
      break()
    endif()
  endforeach()
  if(NOT DEFINED CACHE{${kartoteka_verdict}})
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=rcrt1.o
                    OUTPUT_VARIABLE start_file ERROR_QUIET)
    set(why "")
    if(NOT IS_ABSOLUTE "${start_file}")
      set(why ": the C library has no start file for static PIEs (rcrt1.o)")
    endif()
    set(log "see CMakeFiles/CMakeConfigureLog.yaml or CMakeError.log")
    if(KARTOTEKA_PORT_C_LIBRARY)
      message(FATAL_ERROR "kartoteka: no static PIE links and runs with "
                          "${KARTOTEKA_PORT_C_LIBRARY} here (${log})")
    endif()
    message(STATUS "kartoteka: no static PIE links and runs here${why} (${log}): linked as runtime")
    set(KARTOTEKA_LINK_MODE runtime)
  endif()
endif()
if(KARTOTEKA_LINK_MODE STREQUAL "static" AND DEFINED CACHE{${kartoteka_verdict}})
  # Everything that may go into a static PIE is built for one: a compiler
  # that does not make PIEs by default would leave code it cannot link.
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()

# Builds TARGET as kartoteka is, in the mode in force: without exceptions,
# so that none of the C++ run-time's support for them is linked in; with
# RELRO (MIPS's linker leaves it out otherwise); or as its port says.
function(kartoteka_link target)
  target_compile_options(
    ${target} PRIVATE -fno-exceptions
                      "$<$<COMPILE_LANGUAGE:CXX>:${KARTOTEKA_PORT_CXX_COMPILE}>"
                      ${KARTOTEKA_PORT_C_COMPILE})
  if(KARTOTEKA_PORT_LINKED)
    target_link_options(${target} PRIVATE ${KARTOTEKA_PORT_LINK})
    return()
  endif()
  target_link_options(${target} PRIVATE "LINKER:-z,relro")
  if(KARTOTEKA_LINK_MODE STREQUAL "static")
    target_link_options(${target} PRIVATE $CACHE{${kartoteka_verdict}})
    target_link_libraries(${target} PRIVATE ${KARTOTEKA_PORT_C_END})
  elseif(KARTOTEKA_LINK_MODE STREQUAL "runtime")
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
