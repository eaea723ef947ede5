# The packages, made by CPack in the build folder: `cpack -G "DEB;TGZ"`
# makes a Debian package and a tarball of the installed tree, `cpack -G
# RPM` an RPM, `cpack --config CPackSourceConfig.cmake` the source tarball.
# Each comes with a SHA-256 checksum, and the same source gives the same
# bytes: see packaging/CPackProjectConfig.cmake.in. Included by a top-level
# build only: a parent project packages itself.

set(CPACK_PACKAGE_NAME kartoteka)
set(CPACK_PACKAGE_VENDOR "The kartoteka authors")
set(CPACK_PACKAGE_CONTACT "The kartoteka authors <kartoteka@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "register of students and teachers kept as a linked list")
# The tarball of the installed tree, named for its architecture as the
# .deb is: Debian's name for it, as the toolchain file or dpkg gives it.
if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
  execute_process(
    COMMAND dpkg --print-architecture
    OUTPUT_VARIABLE KARTOTEKA_ARCHITECTURE
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT KARTOTEKA_ARCHITECTURE)
    string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}" KARTOTEKA_ARCHITECTURE)
  endif()
else()
  set(KARTOTEKA_ARCHITECTURE "${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}")
endif()
set(CPACK_PACKAGE_FILE_NAME
    "kartoteka-${PROJECT_VERSION}-Linux-${KARTOTEKA_ARCHITECTURE}")
# Lines of fewer than 80 characters, as Debian and rpmlint want them.
string(
  JOIN
  "\n"
  CPACK_PACKAGE_DESCRIPTION
  "kartoteka keeps a register of people, students and teachers, in memory"
  "as a singly linked list of fixed-size person records, each with a given"
  "name, a surname, an average, a date of birth and a role."
  ""
  "Every run performs the same demonstration: two sample people are"
  "printed, inserted at the head of the list, and the whole list is listed"
  "after each insertion, in nine lines of text. The list keeps its own copy"
  "of every record.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_GENERATOR "DEB;TGZ")
set(CPACK_STRIP_FILES ON)
# Directories made while installing into a package get these modes whatever
# the packager's umask, as those of a plain install do.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
    WORLD_EXECUTE)

# ---- The Debian package ----

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# A static program needs no other package; one linked as runtime needs
# the C library's (see packaging/CPackProjectConfig.cmake.in); a shared
# one those of all the libraries it loads, as dpkg-shlibdeps finds them.
if(KARTOTEKA_LINK_MODE STREQUAL "shared")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
# A static program holds parts of the C library, whose licence asks for
# its source: the package names that source in Built-Using (Debian Policy
# 7.8), found at packaging time from the package that holds this libc.a.
# The GCC run-time parts come with an exception that asks for nothing.
set(KARTOTEKA_LIBC_ARCHIVE "")
if(KARTOTEKA_LINK_MODE STREQUAL "static")
  execute_process(
    COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libc.a
    OUTPUT_VARIABLE KARTOTEKA_LIBC_ARCHIVE
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(REAL_PATH "${KARTOTEKA_LIBC_ARCHIVE}" KARTOTEKA_LIBC_ARCHIVE)
endif()

# ---- The RPM ----

# Named as rpmbuild names it: kartoteka-1.0.0-1.x86_64.rpm.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
# rpm's own name for the architecture, where the toolchain file gives one.
if(KARTOTEKA_RPM_ARCHITECTURE)
  set(CPACK_RPM_PACKAGE_ARCHITECTURE "${KARTOTEKA_RPM_ARCHITECTURE}")
endif()
set(CPACK_RPM_PACKAGE_LICENSE "${KARTOTEKA_LICENSE}")
# Capitalised, as RPM summaries are; Debian's synopsis starts in lower case.
string(SUBSTRING "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" 0 1 KARTOTEKA_FIRST)
string(SUBSTRING "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" 1 -1 KARTOTEKA_REST)
string(TOUPPER "${KARTOTEKA_FIRST}" KARTOTEKA_FIRST)
set(CPACK_RPM_PACKAGE_SUMMARY "${KARTOTEKA_FIRST}${KARTOTEKA_REST}")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_PACKAGE_GROUP "Applications/Productivity")
# Nothing in it is meant to move: its files are where the system has them.
set(CPACK_PACKAGE_RELOCATABLE OFF)
# The licence file is the licence, not documentation (see
# packaging/CPackProjectConfig.cmake.in).
# Single-threaded, so that the number of CPUs cannot change the bytes.
set(CPACK_RPM_COMPRESSION_TYPE xz)
# A static program needs nothing; rpm finds what any other one needs.
if(KARTOTEKA_LINK_MODE STREQUAL "static")
  set(CPACK_RPM_PACKAGE_AUTOREQ OFF)
endif()
# The folders the system owns; the package owns only its own.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/man
                                                  /usr/share/man/man1)
# The packager's name, and nothing of the machine or the time of the build:
# the build date and every file's time are the source date. The files are
# the ones the other packages hold, not stripped or compressed again, and
# with no links into /usr/lib/.build-id, which rpm would make for the
# program.
string(
  JOIN
  "\n"
  CPACK_RPM_SPEC_MORE_DEFINE
  "%define packager ${CPACK_PACKAGE_CONTACT}"
  "%define _buildhost reproducible"
  "%define use_source_date_epoch_as_buildtime 1"
  "%define _build_id_links none"
  "%define __spec_install_post find %{buildroot} -exec touch -h -d @$SOURCE_DATE_EPOCH {} +"
)

# ---- All packages ----

set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME
    "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}")
# Configured, then the program's path put in. With a multi-config
# generator that path is one per configuration, so each has its file, and
# cpack reads the one of the configuration it packages: the one given with
# `cpack -C`, else the one `cmake --install` takes by default.
configure_file(packaging/CPackProjectConfig.cmake.in
               CPackProjectConfig.cmake.gen @ONLY)
file(
  GENERATE
  OUTPUT "${PROJECT_BINARY_DIR}/CPackProjectConfig-$<CONFIG>.cmake"
  INPUT "${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake.gen")
get_property(KARTOTEKA_MULTI_CONFIG GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(KARTOTEKA_MULTI_CONFIG)
  set(KARTOTEKA_INSTALL_CONFIG Release)
else()
  set(KARTOTEKA_INSTALL_CONFIG "${CMAKE_BUILD_TYPE}")
endif()
file(
  CONFIGURE
  OUTPUT "${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake"
  CONTENT
    [[
set(kartoteka_config "@KARTOTEKA_INSTALL_CONFIG@")
if("@KARTOTEKA_MULTI_CONFIG@" AND CPACK_BUILD_CONFIG)
  set(kartoteka_config "${CPACK_BUILD_CONFIG}")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/CPackProjectConfig-${kartoteka_config}.cmake")
]]
  @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake")

include(CPack)
