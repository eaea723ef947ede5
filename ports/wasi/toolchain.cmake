# WebAssembly for WASI, with Debian's clang and wasi-libc, and Node to run
# the tests. The program uses nothing of the C++ library, so none is
# linked in; wasi-libc has no stack protector's guard, so no function asks
# for it, whatever the packager's flags.
list(APPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}")
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_CXX_FLAGS_INIT} -fno-stack-protector")
set(CMAKE_EXE_LINKER_FLAGS_INIT -nostdlib++)
# Cached, so that what runs the module outside the tests reads it there;
# port.cmake checks its version.
find_program(KARTOTEKA_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR
    "${KARTOTEKA_NODE};--disable-warning=ExperimentalWarning;${CMAKE_CURRENT_LIST_DIR}/wasi_run.mjs"
    CACHE STRING "What runs a WASI module for the tests")
# A program for WASI is a WebAssembly module. CMake 3.31 and later have a
# Platform/WASI.cmake of their own, which wins over the one beside this
# file (policy CMP0017) and names no suffix, and CMakeGenericSystem clears
# CMAKE_EXECUTABLE_SUFFIX after this file; the suffix of a language's
# programs, which no platform file sets, overrides it.
set(CMAKE_EXECUTABLE_SUFFIX_CXX .wasm)
# What strips the module, for Program.IsSelfContained and for an install
# with --strip: binutils' strip, which CMake finds otherwise, does not read
# WebAssembly (and the install goes on when a strip fails): port.cmake
# stops where it is missing.
find_program(KARTOTEKA_WASM_STRIP wasm-strip)
if(KARTOTEKA_WASM_STRIP)
  set(CMAKE_STRIP
      "${KARTOTEKA_WASM_STRIP}"
      CACHE FILEPATH "wabt's wasm-strip, for the WebAssembly module" FORCE)
endif()
