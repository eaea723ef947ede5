# The tests of a build linked with musl, beside the program's own, which
# run the musl program as they run any.
if(NOT KARTOTEKA_MUSL)
  return()
endif()
add_test(NAME Musl.ShipsTheLicenceOfEachPart
         COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/tests/licences.sh"
                 "${PROJECT_BINARY_DIR}" "${PROJECT_BINARY_DIR}/kartoteka.map")

# The same register written in C, linked as the program is, for what the
# program's run costs against it (Musl.CostsAsTheSameInC), which counts
# this machine's runs alone.
if(CMAKE_CROSSCOMPILING)
  return()
endif()
enable_language(C)
add_executable(kartoteka_register_in_c "${CMAKE_CURRENT_LIST_DIR}/bench/register.c")
kartoteka_link(kartoteka_register_in_c)
