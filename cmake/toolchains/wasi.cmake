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
# Cached, so that what runs the module outside the tests reads it there.
find_program(KARTOTEKA_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR
    "${KARTOTEKA_NODE};--disable-warning=ExperimentalWarning;${CMAKE_CURRENT_LIST_DIR}/wasi_run.mjs"
    CACHE STRING "What runs a WASI module for the tests")
