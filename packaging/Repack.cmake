# Run by cpack after it has made a .deb or a tarball, and before it writes
# the checksum: makes the package again with dpkg-deb or GNU tar, in a form
# that depends on nothing but the files and SOURCE_DATE_EPOCH (see
# repack.sh), with the Built-Using field that packaging found for a .deb.
# cpack goes on after a script that fails, so a package that
# could not be made again is removed here, and so is one of the same name
# left by an earlier run, with its checksum: cpack then has nothing to
# copy or to write a checksum for, and no package that the failed run
# seems to have made is left.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(
    COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/repack.sh" "${package}"
            "${KARTOTEKA_BUILT_USING}"
    RESULT_VARIABLE failed)
  if(failed)
    get_filename_component(name "${package}" NAME)
    file(REMOVE "${package}" "${CPACK_PACKAGE_DIRECTORY}/${name}"
         "${CPACK_PACKAGE_DIRECTORY}/${name}.sha256")
    message(FATAL_ERROR "kartoteka: ${package} could not be made again "
                        "(${failed}), so it is removed")
  endif()
endforeach()
