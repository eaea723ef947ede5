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
# links as runtime instead.

set(KARTOTEKA_LINK
    static
    CACHE STRING "How kartoteka is linked: static, runtime or shared")
set_property(CACHE KARTOTEKA_LINK PROPERTY STRINGS static runtime shared)
if(NOT KARTOTEKA_LINK MATCHES "^(static|runtime|shared)$")
  message(FATAL_ERROR "KARTOTEKA_LINK is '${KARTOTEKA_LINK}'; "
                      "it takes static, runtime or shared")
endif()

# Links a small program with the options given, into probe, and runs it
# where this machine can (natively, or through the emulator of a cross
# build). Sets error to why it failed, empty when it did not.
function(kartoteka_probe probe error)
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/kartoteka_probe")
  file(WRITE "${folder}/probe.cpp"
       "#include <cstdio>\nint main() { return std::puts(\"\") < 0; }\n")
  file(REMOVE "${probe}")
  # The flags of the build type count too, as they do for the program.
  if(CMAKE_BUILD_TYPE)
    set(CMAKE_TRY_COMPILE_CONFIGURATION "${CMAKE_BUILD_TYPE}")
  endif()
  # Before CMake 3.25, try_compile keeps its result in the cache.
  try_compile(
    KARTOTEKA_PROBE_LINKED "${folder}/build"
    "${folder}/probe.cpp"
    CMAKE_FLAGS -DCMAKE_POSITION_INDEPENDENT_CODE=ON
    LINK_OPTIONS ${ARGN}
    OUTPUT_VARIABLE output
    COPY_FILE "${probe}")
  set(linked "${KARTOTEKA_PROBE_LINKED}")
  unset(KARTOTEKA_PROBE_LINKED CACHE)
  set(result "")
  if(NOT linked)
    string(REGEX MATCH "[^\n]*(cannot find|undefined reference|not found|\
unrecognized|unknown|: error)[^\n]*" result "${output}")
    string(STRIP "${result}" result)
    if(result STREQUAL "")
      set(result "the test program does not link")
    endif()
  elseif(NOT CMAKE_CROSSCOMPILING OR CMAKE_CROSSCOMPILING_EMULATOR)
    set(run "${probe}")
    if(CMAKE_CROSSCOMPILING)
      set(run ${CMAKE_CROSSCOMPILING_EMULATOR} "${probe}")
    endif()
    execute_process(
      COMMAND ${run}
      RESULT_VARIABLE status
      OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0)
      set(result "the test program links but does not run (${status})")
    endif()
  endif()
  set(${error}
      "${result}"
      PARENT_SCOPE)
endfunction()

# The link mode in force: KARTOTEKA_LINK, unless a static PIE cannot be had.
set(KARTOTEKA_LINK_MODE "${KARTOTEKA_LINK}")

# Sets out to a digest of what the verdict on a static PIE rests on: the
# compiler, the flags it compiles and links with, where its libraries come
# from, and the start file and static libraries it finds there, each with
# its time, so that one installed, removed or replaced counts.
function(kartoteka_static_key out)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
  set(key
      "${CMAKE_CXX_COMPILER}" "${CMAKE_CXX_COMPILER_VERSION}"
      "${CMAKE_CXX_FLAGS}" "${CMAKE_CXX_FLAGS_${type}}"
      "${CMAKE_EXE_LINKER_FLAGS}" "${CMAKE_EXE_LINKER_FLAGS_${type}}"
      "${CMAKE_SYSROOT}" "${CMAKE_CROSSCOMPILING_EMULATOR}")
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
  foreach(file IN ITEMS rcrt1.o libc.a libm.a libstdc++.a libgcc.a
                        libgcc_eh.a)
    execute_process(
      COMMAND "${CMAKE_CXX_COMPILER}" ${flags} -print-file-name=${file}
      OUTPUT_VARIABLE path
      OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_QUIET)
    set(time "")
    if(IS_ABSOLUTE "${path}")
      file(TIMESTAMP "${path}" time "%s" UTC)
    endif()
    list(APPEND key "${path}@${time}")
  endforeach()
  string(SHA256 key "${key}")
  set(${out}
      "${key}"
      PARENT_SCOPE)
endfunction()

kartoteka_static_key(key)

# Only a static PIE that linked and ran is remembered, and only for as long
# as what it rests on stays the same: a failure is tried again at the next
# configure, since its cause may be gone by then.
if(KARTOTEKA_LINK STREQUAL "static" AND NOT "$CACHE{KARTOTEKA_STATIC_KEY}"
                                        STREQUAL key)
  unset(KARTOTEKA_STATIC_OPTIONS CACHE)
  unset(KARTOTEKA_STATIC_KEY CACHE)
  set(probe "${CMAKE_CURRENT_BINARY_DIR}/kartoteka_probe/static_pie")
  # Packed relative relocations (DT_RELR) shrink what the start-up code of
  # a static PIE still has to relocate. A linker that does not know them
  # may say so in a warning only, so they count when the probe has them.
  set(options -static-pie "LINKER:-z,pack-relative-relocs")
  kartoteka_probe("${probe}" error ${options})
  set(packed FALSE)
  if(error STREQUAL "" AND CMAKE_READELF)
    execute_process(
      COMMAND "${CMAKE_READELF}" --dynamic "${probe}"
      OUTPUT_VARIABLE dynamic
      RESULT_VARIABLE status
      ERROR_QUIET)
    if(status EQUAL 0 AND dynamic MATCHES "\\(RELR\\)")
      set(packed TRUE)
    endif()
  endif()
  if(NOT packed)
    set(options -static-pie)
    kartoteka_probe("${probe}" error ${options})
  endif()

  if(error STREQUAL "")
    set(KARTOTEKA_STATIC_OPTIONS
        "${options}"
        CACHE INTERNAL "The link options of a static PIE")
    set(KARTOTEKA_STATIC_KEY
        "${key}"
        CACHE INTERNAL "What the static PIE's link options were found for")
  else()
    set(KARTOTEKA_LINK_MODE runtime)
    set(hint "")
    if(error MATCHES "rcrt1[.]o")
      set(hint "; the C library has no start file for static PIEs (rcrt1.o)")
    elseif(error MATCHES "cannot find -l|undefined reference")
      set(hint "; a static PIE needs the static C and C++ libraries \
(Debian: libc6-dev, libstdc++-12-dev)")
    endif()
    message(STATUS "kartoteka: no static PIE (${error}), so it is linked as "
                   "KARTOTEKA_LINK=runtime${hint}")
  endif()
endif()

# Everything that may go into a static PIE is built for one, libraries and
# objects included: a compiler that does not make PIEs by default would
# otherwise leave code that cannot be linked into it.
if(KARTOTEKA_LINK_MODE STREQUAL "static")
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()

# Builds the program target as kartoteka is built, and links it in the
# mode in force. It throws nothing, so it is compiled without exceptions
# and no part of the C++ run-time's exception support is linked in. In
# every mode the relocated data is made read-only once the relocations are
# done (RELRO), as Debian builds programs: most linkers do that by default,
# MIPS's does not.
function(kartoteka_link target)
  target_compile_options(${target} PRIVATE -fno-exceptions)
  target_link_options(${target} PRIVATE "LINKER:-z,relro")
  if(KARTOTEKA_LINK_MODE STREQUAL "static")
    target_link_options(${target} PRIVATE ${KARTOTEKA_STATIC_OPTIONS})
  elseif(KARTOTEKA_LINK_MODE STREQUAL "runtime")
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
