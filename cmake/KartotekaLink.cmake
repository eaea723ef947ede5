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

# The link mode in force: KARTOTEKA_LINK, unless a static PIE cannot be had.
set(KARTOTEKA_LINK_MODE "${KARTOTEKA_LINK}")
set(kartoteka_static_options -static-pie)

if(KARTOTEKA_LINK STREQUAL "static")
  include(CheckLinkerFlag)
  # Packed relative relocations (DT_RELR) shrink what the start-up code of
  # a static PIE still has to relocate.
  check_linker_flag(CXX "LINKER:-z,pack-relative-relocs"
                    KARTOTEKA_HAVE_PACKED_RELOCS)
  if(KARTOTEKA_HAVE_PACKED_RELOCS)
    list(APPEND kartoteka_static_options "LINKER:-z,pack-relative-relocs")
  endif()

  # Linked and run once: a toolchain may accept -static-pie and still lack
  # the static C or C++ library, or make a program that cannot start.
  if(NOT DEFINED CACHE{KARTOTEKA_STATIC_PIE_ERROR})
    set(probe "${CMAKE_CURRENT_BINARY_DIR}/kartoteka_static_pie_probe.cpp")
    file(WRITE "${probe}"
         "#include <cstdio>\nint main() { return std::puts(\"\") < 0; }\n")
    try_run(
      run_result compiled "${CMAKE_CURRENT_BINARY_DIR}/kartoteka_static_pie"
      "${probe}"
      CMAKE_FLAGS -DCMAKE_POSITION_INDEPENDENT_CODE=ON
      LINK_OPTIONS ${kartoteka_static_options}
      COMPILE_OUTPUT_VARIABLE output)
    set(error "")
    if(NOT compiled)
      string(REGEX MATCH "[^\n]*(undefined reference|cannot find|not found|unrecognized|: error)[^\n]*"
                   error "${output}")
      if(error STREQUAL "")
        set(error "the test program does not link")
      endif()
    elseif(NOT run_result EQUAL 0)
      set(error "the test program links but does not run (${run_result})")
    endif()
    set(KARTOTEKA_STATIC_PIE_ERROR
        "${error}"
        CACHE INTERNAL "Why a static PIE cannot be linked; empty if it can")
  endif()

  if(NOT KARTOTEKA_STATIC_PIE_ERROR STREQUAL "")
    set(KARTOTEKA_LINK_MODE runtime)
    message(
      STATUS
        "kartoteka: no static PIE (${KARTOTEKA_STATIC_PIE_ERROR}), so it is "
        "linked as KARTOTEKA_LINK=runtime; a static PIE needs the static C "
        "and C++ libraries (Debian: libc6-dev, libstdc++-12-dev) and a "
        "compiler and linker that know -static-pie")
  endif()
endif()

# Links target in the mode in force.
function(kartoteka_link target)
  if(KARTOTEKA_LINK_MODE STREQUAL "static")
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_link_options(${target} PRIVATE ${kartoteka_static_options})
  elseif(KARTOTEKA_LINK_MODE STREQUAL "runtime")
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
