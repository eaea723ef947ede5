#!/usr/bin/env bash
# rpm_changelog.awk, given AWK, turns a Debian changelog of two
# entries, with items of one line and of two, into
# the RPM entries written out below.
set -euo pipefail
awk_file=${1:?usage: rpm_changelog.sh RPM_CHANGELOG_AWK}
diff -u - <(awk -f "$awk_file" <<'DEBIAN'
kartoteka (1.1.0) unstable; urgency=medium

  * A second item, long enough to go on
    to a second line.
  * A third.

 -- Jana Novakova <jana@example.org>  Mon, 01 Feb 2027 10:00:00 +0100

kartoteka (1.0.0) unstable; urgency=medium

  * The first item.

 -- The kartoteka authors <kartoteka@example.org>  Tue, 22 Dec 2026 00:00:00 +0000
DEBIAN
) <<'RPM'
* Mon Feb 01 2027 Jana Novakova <jana@example.org> - 1.1.0-1
- A second item, long enough to go on
  to a second line.
- A third.

* Tue Dec 22 2026 The kartoteka authors <kartoteka@example.org> - 1.0.0-1
- The first item.

RPM
