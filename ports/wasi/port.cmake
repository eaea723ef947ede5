# WebAssembly for WASI, with Debian's clang and wasi-libc, Node to run the
# tests, and a web page that runs the module in a browser (see README.md
# here): what such a build does otherwise than the core's. Its toolchain
# file is toolchain.cmake here, given by the preset of CMakePresets.json
# here.
list(APPEND KARTOTEKA_PORTS "${CMAKE_CURRENT_LIST_DIR}")
if(NOT CMAKE_SYSTEM_NAME STREQUAL "WASI")
  return()
endif()

# What the toolchain file found, checked here: after a fatal error in a
# toolchain file CMake also says, wrongly, that make is missing. wabt's
# wasm-strip strips the module, which binutils' strip cannot read; Node
# runs it with --disable-warning and node:wasi's getImportObject(), which
# came in Node 20.11 and 19.8: Debian 12's is 18.
if(NOT KARTOTEKA_WASM_STRIP)
  message(FATAL_ERROR "kartoteka: wasm-strip (Debian's wabt) is not \
installed; it strips the WebAssembly module, which binutils' strip does \
not read")
endif()
execute_process(
  COMMAND "${KARTOTEKA_NODE}" --version
  OUTPUT_VARIABLE node_version
  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
string(REGEX REPLACE "^v" "" node_version "${node_version}")
if(NOT node_version MATCHES "^[0-9]+\\.[0-9]+" OR node_version VERSION_LESS 20.11)
  message(FATAL_ERROR "kartoteka: the WebAssembly module runs under Node \
20.11 or newer (it uses --disable-warning and node:wasi's \
getImportObject()); ${KARTOTEKA_NODE} is '${node_version}'. Debian 13's \
nodejs will do, Debian 12's (18) will not; or name another Node with \
-DKARTOTEKA_NODE=PATH.")
endif()

# A module is linked one way only, with all it holds: nothing of
# compiler-rt's builtins is linked in, nor anything of the C++ library.
set(KARTOTEKA_PORT_LINKED "as a WebAssembly module for WASI")
set(KARTOTEKA_PORT_HOLDS wasi_libc)
set(kartoteka_holds_wasi_libc "wasi-libc, under CC0 1.0, and the parts of \
musl and cloudlibc it holds, under the MIT licence and the BSD 2-clause \
licence")

# The archive is the web page's zip.
set(KARTOTEKA_PORT_ARCHITECTURE web)
set(KARTOTEKA_PORT_ARCHIVE "${CMAKE_CURRENT_LIST_DIR}/archive.sh")

# GoogleTest needs threads and processes, which WASI has not: the tests run
# the module as a whole (tests.cmake), and no further.
set(KARTOTEKA_PORT_NO_SUITES ON)
