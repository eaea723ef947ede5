# The RPM, for the RPM distributions (see README.md here): made by
# rpmbuild from the source tarball, which holds the spec here, as
# package.sh says. The build itself does nothing otherwise for it.
list(APPEND KARTOTEKA_PORTS "${CMAKE_CURRENT_LIST_DIR}")
