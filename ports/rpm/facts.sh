# shellcheck shell=bash disable=SC2154 # the variables are release_agrees.sh's
# What tests/release_agrees.sh holds the RPM port's files to: the spec's
# version is the release's, and its BuildRequires ask for the CMake the
# project needs and for what the README's install lines install, in
# Debian's names; rpm's names for the architectures are the table's here,
# which names this machine's and targets of cmake/DebianTargets.cmake
# alone, and this port's README shows that table.
port=ports/rpm
specified=$(sed -n 's/^Version: *//p' "$source/$port/kartoteka.spec")
[ "$specified" = "$version" ] || differs "the project is $version, the RPM spec $specified"
grep -qF "BuildRequires:  cmake >= $minimum" "$source/$port/kartoteka.spec" ||
  differs "$port/kartoteka.spec does not say 'BuildRequires:  cmake >= $minimum'"
debian=$(apt_lines "$source/README.md" | sed -n 's/^apt-get install //p' | tr ' ' '\n' | sort)
rpm=$(sed -n 's/^BuildRequires: *\([^ ]*\).*/\1/p' "$source/$port/kartoteka.spec" |
  sed 's/^gcc-c++$/g++/; s/^gtest-devel$/libgtest-dev/' | sort)
[ "$debian" = "$rpm" ] || differs "the README's apt-get install lines name" \
  "${debian//$'\n'/ }; the RPM's BuildRequires, in Debian's names, ${rpm//$'\n'/ }"
table=$(grep -v '^#' "$source/$port/architectures" | awk 'NF { print $1, $2 }')
# shellcheck disable=SC2016 # the backquotes are the README's own
shown=$(sed -n 's/^| `\([a-z0-9]*\)` | `\([a-z0-9_]*\)` |$/\1 \2/p' "$source/$port/README.md")
[ "$table" = "$shown" ] || differs "$port/README.md shows other architectures than $port/architectures"
targets=$(in_table | cut -d ' ' -f 1)
while read -r arch _; do
  [ "$arch" = amd64 ] || grep -qx "$arch" <<<"$targets" ||
    differs "$port/architectures names $arch, not a target of cmake/DebianTargets.cmake"
done <<<"$table"
