# musl, Debian's musl-dev, in place of glibc, for a static program that
# holds no code under the LGPL (see README.md here): with KARTOTEKA_MUSL,
# the program and its test copies are compiled against musl's headers,
# with libstdc++'s ahead of them (it uses only their templates), and
# linked as a static PIE with musl's start files and libc.a and GCC's
# libgcc. The test suites themselves stay on the toolchain's C library,
# which GoogleTest needs, and run the programs as they are.
list(APPEND KARTOTEKA_PORTS "${CMAKE_CURRENT_LIST_DIR}")
option(KARTOTEKA_MUSL "Link kartoteka statically with musl (Debian's musl-dev)" OFF)
if(NOT KARTOTEKA_MUSL)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "kartoteka: KARTOTEKA_MUSL takes g++, whose libgcc and "
                      "start files it links; ${CMAKE_CXX_COMPILER} is "
                      "${CMAKE_CXX_COMPILER_ID}")
endif()

# musl's folders for the architecture built for, as dpkg lists musl-dev's
# files there, unless given.
set(arch "${KARTOTEKA_DEBIAN_ARCH}")
if(NOT arch)
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT KARTOTEKA_MUSL_LIBRARIES OR NOT KARTOTEKA_MUSL_HEADERS)
  execute_process(COMMAND dpkg-query -L "musl-dev:${arch}"
                  OUTPUT_VARIABLE files ERROR_QUIET)
  string(REGEX MATCH "[^\n]*/rcrt1\\.o\n" libraries "${files}")
  string(REGEX MATCH "[^\n]*/stdio\\.h\n" headers "${files}")
  if(NOT libraries OR NOT headers)
    message(FATAL_ERROR "kartoteka: KARTOTEKA_MUSL needs musl's static "
                        "library for ${arch}: apt-get install musl-dev:${arch}")
  endif()
  get_filename_component(libraries "${libraries}" DIRECTORY)
  get_filename_component(headers "${headers}" DIRECTORY)
endif()
set(KARTOTEKA_MUSL_LIBRARIES "${libraries}" CACHE PATH
    "The folder of musl's libc.a and start files")
set(KARTOTEKA_MUSL_HEADERS "${headers}" CACHE PATH "The folder of musl's headers")

# GCC's own, for its target.
foreach(file IN ITEMS crtbeginS.o crtendS.o libgcc.a libgcc_eh.a include)
  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${file}
                  OUTPUT_VARIABLE gcc_${file} OUTPUT_STRIP_TRAILING_WHITESPACE)
endforeach()
set(cxx_headers "${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES}")
list(FILTER cxx_headers INCLUDE REGEX "/c\\+\\+/")

set(KARTOTEKA_PORT_C_LIBRARY musl)
# In one word each, since CMake drops a repeated option; C++'s headers
# first, since they take the C library's in with #include_next.
set(KARTOTEKA_PORT_C_COMPILE -nostdinc "-isystem${gcc_include}"
                             "-isystem${KARTOTEKA_MUSL_HEADERS}")
set(KARTOTEKA_PORT_CXX_COMPILE "")
foreach(folder IN LISTS cxx_headers)
  list(APPEND KARTOTEKA_PORT_CXX_COMPILE "-isystem${folder}")
endforeach()
# libstdc++'s headers, configured for glibc, ask for its version; musl is
# no glibc of any.
list(APPEND KARTOTEKA_PORT_CXX_COMPILE "-D__GLIBC_PREREQ(major, minor)=0")
# A static PIE, said to the linker itself: some of GCC's targets take
# -static-pie for a PIE that asks for glibc's loader.
set(KARTOTEKA_PORT_C_START -nostdlib -static "LINKER:-pie,--no-dynamic-linker,-z,text"
                           "${KARTOTEKA_MUSL_LIBRARIES}/rcrt1.o"
                           "${KARTOTEKA_MUSL_LIBRARIES}/crti.o" "${gcc_crtbeginS.o}")
# libgcc and musl each call the other (a division by zero raises a
# signal), so they are searched as one; libgcc_eh, where there is one,
# unwinds for ARM's tables.
set(KARTOTEKA_PORT_C_END -Wl,--start-group "${KARTOTEKA_MUSL_LIBRARIES}/libc.a"
                         "${gcc_libgcc.a}")
if(EXISTS "${gcc_libgcc_eh.a}")
  list(APPEND KARTOTEKA_PORT_C_END "${gcc_libgcc_eh.a}")
endif()
list(APPEND KARTOTEKA_PORT_C_END -Wl,--end-group "${gcc_crtendS.o}"
     "${KARTOTEKA_MUSL_LIBRARIES}/crtn.o")
set(KARTOTEKA_PORT_PROGRAM_LINK "LINKER:-Map=${PROJECT_BINARY_DIR}/kartoteka.map")

# What the program holds, and the texts that come with it of each: musl's
# copyright file as Debian gives it, and the exception under which GCC
# lets its run-time be linked into any program, from the copyright file
# of the package of the libgcc linked.
set(KARTOTEKA_PORT_HOLDS musl gcc)
set(kartoteka_holds_musl "musl, the C library, under the MIT licence, \
whose text comes with it, as Debian gives it, in the file LICENSE.musl")
set(kartoteka_holds_gcc "GCC's libgcc and start files, under the GNU \
General Public License 3 or later with the GCC Runtime Library Exception \
3.1, whose text comes with it in the file LICENSE.libgcc")
# The copyright file of the Debian package that holds FILE, in VARIABLE.
function(kartoteka_copyright_of file variable)
  get_filename_component(file "${file}" REALPATH)
  execute_process(COMMAND dpkg-query -S "${file}" OUTPUT_VARIABLE package
                  ERROR_QUIET)
  string(REGEX REPLACE ":.*" "" package "${package}")
  set(copyright "/usr/share/doc/${package}/copyright")
  if(NOT package OR NOT EXISTS "${copyright}")
    message(FATAL_ERROR "kartoteka: no Debian package's copyright file tells "
                        "the licence of ${file}")
  endif()
  set(${variable} "${copyright}" PARENT_SCOPE)
endfunction()
kartoteka_copyright_of("${KARTOTEKA_MUSL_LIBRARIES}/libc.a" musl_copyright)
kartoteka_copyright_of("${gcc_libgcc.a}" gcc_copyright)
configure_file("${musl_copyright}" LICENSE.musl COPYONLY)
file(READ "${gcc_copyright}" text)
string(REGEX MATCH "\nGCC RUNTIME LIBRARY EXCEPTION\n.*requirements of the license of GCC\\.\n"
             exception "${text}")
if(NOT exception)
  message(FATAL_ERROR "kartoteka: ${gcc_copyright} holds no GCC Runtime "
                      "Library Exception")
endif()
file(WRITE "${PROJECT_BINARY_DIR}/LICENSE.libgcc" "GCC's libgcc and its start \
files crtbeginS.o and crtendS.o are under the
GNU General Public License, version 3 or later
(https://www.gnu.org/licenses/gpl-3.0.html), with the GCC Runtime Library
Exception, version 3.1, as ${gcc_copyright} gives it:
${exception}")
set(KARTOTEKA_PORT_NOTICES "${PROJECT_BINARY_DIR}/LICENSE.musl"
                           "${PROJECT_BINARY_DIR}/LICENSE.libgcc")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${musl_copyright}"
                                                               "${gcc_copyright}")

# musl reads no glibc locale, so the test locale is of no use.
set(KARTOTEKA_PORT_NO_TEST_LOCALE ON)
