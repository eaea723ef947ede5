# Checks the compile commands of a new configuration of SOURCE in WORK,
# run as `cmake -D CHECK=... -D SOURCE=... -D WORK=... -P flags.cmake`:
#
#   CHECK=standard     every command compiles as standard C++20: one
#                      -std=c++20 and no other -std;
#   CHECK=environment  configured with PRESET (or, when it is empty, with
#                      no preset and no build type) under a packager's
#                      CXXFLAGS, every command keeps each of those flags,
#                      and with no build type the packager's -O2 is the
#                      level that counts, the last -O.
#
# Says "kartoteka-check: skipped" where the configuration cannot be made
# because its compiler is not installed.
# The policies of the CMake that the project asks for.
file(STRINGS "${SOURCE}/CMakeLists.txt" minimum REGEX "^cmake_minimum_required")
string(REGEX MATCH "[0-9.]+" minimum "${minimum}")
cmake_policy(VERSION ${minimum})
set(packager_flags -g -O2 -fstack-protector-strong -Wformat
                   -Werror=format-security)
file(REMOVE_RECURSE "${WORK}")
if(CHECK STREQUAL "environment")
  list(JOIN packager_flags " " flags)
  set(ENV{CXXFLAGS} "${flags}")
endif()
if(PRESET)
  set(configure "${CMAKE_COMMAND}" -S "${SOURCE}" --preset "${PRESET}")
else()
  set(configure "${CMAKE_COMMAND}" -S "${SOURCE}")
endif()
execute_process(
  COMMAND ${configure} -B "${WORK}" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
  RESULT_VARIABLE failed
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(failed)
  if(output MATCHES "is not a full path and was not found in the PATH")
    message("kartoteka-check: skipped: the compiler of ${PRESET} is not "
            "installed:\n${output}")
    return()
  endif()
  message(FATAL_ERROR "configure failed:\n${output}")
endif()

file(READ "${WORK}/compile_commands.json" commands)
string(JSON count LENGTH "${commands}")
if(count EQUAL 0)
  message(FATAL_ERROR "no compile commands in ${WORK}")
endif()
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON command GET "${commands}" ${i} command)
  string(JSON file GET "${commands}" ${i} file)
  separate_arguments(words UNIX_COMMAND "${command}")
  if(CHECK STREQUAL "standard")
    set(standards "${words}")
    list(FILTER standards INCLUDE REGEX "^-std=")
    if(NOT standards STREQUAL "-std=c++20")
      message(SEND_ERROR "${file} is compiled with '${standards}', "
                         "not -std=c++20 alone")
    endif()
  elseif(CHECK STREQUAL "environment")
    foreach(flag IN LISTS packager_flags)
      if(NOT flag IN_LIST words)
        message(SEND_ERROR "${file} is compiled without the packager's "
                           "${flag}: ${command}")
      endif()
    endforeach()
    if(NOT PRESET)
      set(levels "${words}")
      list(FILTER levels INCLUDE REGEX "^-O")
      list(POP_BACK levels level)
      if(NOT level STREQUAL "-O2")
        message(SEND_ERROR "${file} is compiled at ${level}, not at the "
                           "packager's -O2: ${command}")
      endif()
    endif()
  else()
    message(FATAL_ERROR "CHECK is '${CHECK}': standard or environment")
  endif()
endforeach()
message("kartoteka-check: ${count} compile commands checked")
