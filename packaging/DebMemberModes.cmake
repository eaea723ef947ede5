# Run by cpack after it has made the .deb and before it writes its
# checksum: gives every member of the package's ar archive the mode 0644,
# as dpkg-deb does, whatever the packager's umask made of it.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/deb_member_modes.sh" "${package}"
            COMMAND_ERROR_IS_FATAL ANY)
endforeach()
