# Run by cpack after it has made a .deb or a tarball, and before it writes
# the checksum: makes the package again with dpkg-deb or GNU tar, in a form
# that depends on nothing but the files and SOURCE_DATE_EPOCH (see
# repack.sh).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/repack.sh" "${package}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
