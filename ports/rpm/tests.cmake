# The spec's changelog is debian/changelog's, converted.
add_test(NAME RpmChangelog.Converts
         COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/tests/rpm_changelog.sh"
                 "${CMAKE_CURRENT_LIST_DIR}/rpm_changelog.awk")
