# The packages, made by CPack in the build folder: `cpack -G "DEB;TGZ"`
# makes a Debian package and a tarball of the installed tree, `cpack
# --config CPackSourceConfig.cmake` the source tarball. Each comes with a
# SHA-256 checksum, and the same source gives the same bytes: see
# packaging/CPackProjectConfig.cmake.in. Included by a top-level build
# only: a parent project packages itself.

# ---- The date of the newest changelog entry ----

# Seconds since 1970 of a date as a changelog's trailer line gives it, such
# as "Tue, 22 Dec 2026 00:00:00 +0000".
function(kartoteka_epoch date out)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  if(NOT date MATCHES "^[A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) \
([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) \
([-+])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "kartoteka: cannot read the date '${date}'")
  endif()
  set(day "${CMAKE_MATCH_1}")
  list(FIND months "${CMAKE_MATCH_2}" month)
  set(year "${CMAKE_MATCH_3}")
  math(EXPR clock "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 \
+ ${CMAKE_MATCH_6}")
  math(EXPR offset "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 \
+ ${CMAKE_MATCH_9} * 60)")
  if(month EQUAL -1)
    message(FATAL_ERROR "kartoteka: no such month in '${date}'")
  endif()
  # Days since 1970-01-01 in the proleptic Gregorian calendar, counted in
  # years that begin on 1 March, so that the leap day comes last.
  if(month LESS 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 10")
  else()
    math(EXPR month "${month} - 2")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 \
- ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  math(EXPR seconds "${days} * 86400 + ${clock} - ${offset}")
  set(${out}
      "${seconds}"
      PARENT_SCOPE)
endfunction()

file(STRINGS packaging/changelog trailers REGEX "^ -- ")
list(GET trailers 0 newest)
if(NOT newest MATCHES ">  (.+)$")
  message(FATAL_ERROR "kartoteka: no date in the changelog line '${newest}'")
endif()
kartoteka_epoch("${CMAKE_MATCH_1}" KARTOTEKA_RELEASE_EPOCH)

set(CPACK_PACKAGE_NAME kartoteka)
set(CPACK_PACKAGE_VENDOR "The kartoteka authors")
set(CPACK_PACKAGE_CONTACT "The kartoteka authors <kartoteka@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "register of students and teachers kept as a linked list")
# Lines of at most 80 characters, as a Debian description wants them.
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
# the packager's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
    WORLD_EXECUTE)

# ---- The Debian package ----

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# A static program needs no other package; one linked as runtime needs
# the C library's (see packaging/CPackProjectConfig.cmake.in); a shared
# one those of all the libraries it loads, as dpkg-shlibdeps finds them.
if(KARTOTEKA_LINK_MODE STREQUAL "shared")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

# ---- All packages ----

set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME
    "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}")
# Outside a git checkout, what the source tarball leaves out of the tree:
# this build folder and the usual ones, and packages. Special characters
# are matched as [c], since CPack writes these patterns into its
# configuration without escaping backslashes.
foreach(folder IN ITEMS SOURCE BINARY)
  string(REGEX REPLACE "([][.+*?()|^$])" "[\\1]" ${folder}_pattern
                       "${PROJECT_${folder}_DIR}")
endforeach()
set(CPACK_SOURCE_IGNORE_FILES
    "^${BINARY_pattern}/"
    "^${SOURCE_pattern}/(build|_CPack_Packages|Testing|[.]git)/"
    "^${SOURCE_pattern}/[^/]*[.](deb|tar[.]gz|sha256)$")
# Configured, then the program's path put in.
configure_file(packaging/CPackProjectConfig.cmake.in
               CPackProjectConfig.cmake.gen @ONLY)
file(
  GENERATE
  OUTPUT "${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake"
  INPUT "${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake.gen")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake")

include(CPack)
