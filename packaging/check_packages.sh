#!/usr/bin/env bash
# The release checks, one a run: check_packages.sh BUILD CHECK [...],
# where BUILD is a build folder of the default configuration, built. CTest
# runs each (ctest -L release; see tests/checks). source, dpkg and rpm read
# the packages that packages makes:
#
#   packages      makes every package in BUILD: the .deb, the RPM, the
#                 tarball and the source tarball; verifies the checksums,
#                 runs lintian, rpmlint and the packaged program, compares
#                 the RPM with the .deb and the tarball, checks the fields
#                 that follow from the link mode, that every time stamp is
#                 the changelog's date or the packager's SOURCE_DATE_EPOCH,
#                 and that a failed step leaves no package;
#   reproducible  builds and packages twice, from two clones, varying all
#                 that may vary between packagers, and compares the bytes;
#   source        compares the source tarball with the files git tracks,
#                 runs the README's commands from it offline, makes the
#                 same tarballs again from it, also read-only and by
#                 another user, and tries the checkouts it must refuse;
#   dpkg          installs the .deb into a private root, runs it there, and
#                 purges it, leaving nothing behind;
#   rpm           the same with the RPM and rpm;
#   cross TARGET TARGET_BUILD
#                 after TARGET (a Debian architecture) was built and
#                 packaged in TARGET_BUILD:
#                 its .deb, RPM and tarball are named and labelled for it,
#                 lint-clean, linked as the toolchain file says, with the
#                 fields that link mode needs, and its program, run through
#                 the emulator, writes the nine lines.
#
# All but packages and cross need root (namespaces, other users, private
# roots); run without it, they exit 77 (skipped), saying so.
set -euo pipefail
build=$(realpath "${1:?usage: check_packages.sh BUILD CHECK [TARGET]}")
check=${2:?usage: check_packages.sh BUILD CHECK [TARGET]}
cd "$(dirname "$0")/.."
top=$PWD
# In /tmp rather than the check's own temporary folder, since some steps
# run as nobody, who may not reach into the build folder; every tool gets
# a temporary folder inside it, so that it goes with it.
work=$(mktemp -d -p /tmp)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp"
export TMPDIR=$work/tmp

fail() {
  echo "check_packages: $*" >&2
  exit 1
}

# Whether the log LOG says TEXT, however CMake wrapped its lines.
says() {
  tr -s '\n ' '  ' <"$1" | grep -q -- "$2"
}

# The nine lines, from the program as built.
"$build/kartoteka" >"$work/nine-lines"

version=$(dpkg-parsechangelog -l packaging/changelog -S Version)
arch=$(dpkg --print-architecture)
deb=$build/kartoteka_${version}_${arch}.deb
tarball=$build/kartoteka-${version}-Linux-${arch}.tar.gz
source_tarball=$build/kartoteka-${version}.tar.gz
rpm_package=$build/kartoteka-${version}-1.$(uname -m).rpm

# How PROGRAM is linked, read from the file alone: static (no program
# interpreter), shared (it loads libstdc++) or runtime (libc shared, the
# C++ run-time libraries linked in).
link_mode_of() {
  if ! readelf --program-headers "$1" | grep -q INTERP; then
    echo static
  elif readelf --dynamic "$1" | grep -q '(NEEDED).*\[libstdc++'; then
    echo shared
  else
    echo runtime
  fi
}

# The newest glibc symbol version PROGRAM asks for, compared as versions.
newest_glibc() {
  readelf --dynamic --version-info "$1" | grep -o 'GLIBC_[0-9][0-9.]*' |
    sed 's/^GLIBC_//' | sort -V | tail -n 1
}

# The source version of the glibc whose static library LIBC_DEV (a
# package) holds: its own source's, or for a cross C library built from
# another source, the glibc its Built-Using names.
glibc_source_of() {
  local source
  source=$(dpkg-query --show --showformat='${source:Package} ${source:Version}' "$1")
  if [[ $source == glibc\ * ]]; then
    echo "${source#glibc }"
  else
    dpkg-query --show --showformat='${Built-Using}' "$1" |
      grep -o 'glibc (= [^)]*)' | sed 's/^glibc (= //; s/)$//'
  fi
}

# The .deb DEB (and the RPM RPM, when given) must say what PROGRAM, as it
# is linked, needs and holds: Depends nothing for a static program and
# libc6 of at least the newest glibc version it asks for otherwise;
# Built-Using the glibc source of LIBC_DEV for a static program, nothing
# otherwise; the copyright file and the RPM's licence the parts of other
# projects it holds. An RPM of a static program requires nothing.
check_depends() {
  local deb=$1 program=$2 libc_dev=$3 rpm=${4:-} mode depends built_using
  local licence copyright requires
  mode=$(link_mode_of "$program")
  depends=$(dpkg-deb --field "$deb" Depends)
  built_using=$(dpkg-deb --field "$deb" Built-Using)
  copyright=$(dpkg-deb --fsys-tarfile "$deb" |
    tar -xO ./usr/share/doc/kartoteka/copyright | tr -s '\n ' '  ')
  case $mode in
  static)
    [ -z "$depends" ] || fail "$deb, a static program, depends on '$depends'"
    [ "$built_using" = "glibc (= $(glibc_source_of "$libc_dev"))" ] ||
      fail "$deb, a static program, is Built-Using '$built_using'"
    licence="MIT AND LGPL-2.1-or-later AND GPL-3.0-or-later WITH GCC-exception-3.1"
    ;;
  runtime)
    [ "$depends" = "libc6 (>= $(newest_glibc "$program"))" ] ||
      fail "$deb, linked with libc shared, depends on '$depends'"
    licence="MIT AND GPL-3.0-or-later WITH GCC-exception-3.1"
    ;;
  shared)
    licence=MIT
    ;;
  esac
  [ "$mode" = static ] || [ -z "$built_using" ] ||
    fail "$deb, linked as $mode, is Built-Using '$built_using'"
  [[ $licence != *LGPL* ]] || [[ $copyright == *"GNU C Library"*LGPL-2.1* ]] ||
    fail "the copyright file of $deb does not name the C library's licence"
  [[ $licence != *GCC-exception* ]] ||
    [[ $copyright == *libstdc++*"GCC Runtime Library Exception"* ]] ||
    fail "the copyright file of $deb does not name libstdc++'s licence"
  [[ $licence == *LGPL* ]] || [[ $copyright != *"GNU C Library"* ]] ||
    fail "the copyright file of $deb names the C library, which it does not hold"
  if [ -n "$rpm" ]; then
    [ "$(rpm -qp --qf '%{LICENSE}' "$rpm")" = "$licence" ] ||
      fail "the licence of $rpm is not '$licence'"
    requires=$(rpm -qp --requires "$rpm" | { grep -v '^rpmlib(' || true; })
    if [ "$mode" = static ]; then
      [ -z "$requires" ] || fail "$rpm, a static program, requires $requires"
    else
      grep -qx "libc.so.6(GLIBC_$(newest_glibc "$program"))\(([0-9]*bit)\)\?" \
        <<<"$requires" || fail "$rpm, linked as $mode, requires $requires"
    fi
    echo "$rpm: licence '$licence', requires '${requires//$'\n'/, }'"
  fi
  echo "$deb, linked as $mode: depends on '$depends', Built-Using '$built_using'"
}

# The Installed-Size of DEB is what its files take, reckoned from the
# listing of its data as dpkg-gencontrol reckons: a file by its size in
# KiB, rounded up, a folder or a link as 1 KiB.
check_installed_size() {
  local size
  size=$(dpkg-deb --fsys-tarfile "$1" | tar -tv |
    awk '$6 != "./" { n += /^-/ ? int(($3 + 1023) / 1024) : 1 } END { print n }')
  [ "$(dpkg-deb --field "$1" Installed-Size)" = "$size" ] ||
    fail "$1 says Installed-Size $(dpkg-deb --field "$1" Installed-Size), its files take $size"
  echo "$1: Installed-Size $size"
}

# Runs COMMAND in the build folder FOLDER, as a case WHAT in which cpack
# must fail, saying TEXT.
fails_saying() {
  local folder=$1 text=$2 what=$3
  shift 3
  if (cd "$folder" && "$@") >"$work/failed" 2>&1; then
    cat "$work/failed"
    fail "$what: cpack passed"
  fi
  says "$work/failed" "$text" ||
    { cat "$work/failed"; fail "$what: cpack failed otherwise"; }
}

# A packaging step that fails leaves no package and no checksum, not even
# those an earlier run made: here the repack, given no temporary folder to
# work in. An RPM asked for in a folder whose path has a space, which
# rpmbuild cannot work in, is refused before anything is made, saying
# what to do.
check_failed_steps() {
  (cd "$build" && cpack -G "DEB;TGZ") >/dev/null
  local generator file
  for generator in DEB TGZ; do
    fails_saying "$build" 'could not be made again' \
      "$generator with no temporary folder" \
      env TMPDIR="$work/missing" cpack -G $generator
  done
  for file in "$deb" "$deb.sha256" "$tarball" "$tarball.sha256"; do
    [ ! -e "$file" ] || fail "a failed cpack left $file"
  done
  echo "a failed repack leaves no package and no checksum"
  fails_saying "$build" 'cpack -G RPM -B' "an RPM in a folder with a space" \
    cpack -G RPM -B "$work/with space"
  [ ! -e "$work/with space/_CPack_Packages" ] ||
    fail "cpack made things for an RPM it could not make"
  echo "an RPM in a folder with a space is refused before anything is made"
}

check_packages() {
  check_failed_steps
  (cd "$build" && cpack -G "DEB;TGZ;RPM" && cpack --config CPackSourceConfig.cmake)
  [ "$(dpkg-deb --field "$deb" Version)" = "$version" ] ||
    fail "$deb is not version $version"
  (cd "$build" && sha256sum --check --strict "${deb##*/}.sha256" \
    "${tarball##*/}.sha256" "${rpm_package##*/}.sha256" \
    "${source_tarball##*/}.sha256")
  lintian --fail-on error,warning --display-info "$deb"
  dpkg-deb --extract "$deb" "$work/deb"
  "$work/deb/usr/bin/kartoteka" | cmp - "$work/nine-lines"
  check_depends "$deb" "$work/deb/usr/bin/kartoteka" "libc6-dev:$arch" \
    "$rpm_package"
  check_installed_size "$deb"
  mkdir "$work/tgz"
  tar -xzf "$tarball" -C "$work/tgz"
  "$work/tgz/kartoteka-${version}-Linux-${arch}/bin/kartoteka" |
    cmp - "$work/nine-lines"
  check_rpm_fields
  check_members
  check_source_date_epoch
}

# A packager's SOURCE_DATE_EPOCH, a day after the release's, dates every
# member of the .deb and the tarball, and the RPM's build and files.
check_source_date_epoch() {
  local epoch stamp packages=$work/source-date-epoch
  epoch=$(($(dpkg-parsechangelog -l packaging/changelog -S Timestamp) + 86400))
  stamp=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
  (cd "$build" && SOURCE_DATE_EPOCH=$epoch cpack -G "DEB;TGZ;RPM" -B "$packages") \
    >/dev/null
  {
    dpkg-deb --fsys-tarfile "$packages/${deb##*/}" | tar -tv --full-time
    dpkg-deb --ctrl-tarfile "$packages/${deb##*/}" | tar -tv --full-time
    tar -tv --full-time -zf "$packages/${tarball##*/}"
  } | grep -v " $stamp " && fail "a member is not dated SOURCE_DATE_EPOCH"
  rpm -qp --qf '%{BUILDTIME}\n[%{FILEMTIMES}\n]' \
    "$packages/${rpm_package##*/}" | grep -vx "$epoch" &&
    fail "the RPM has a time other than SOURCE_DATE_EPOCH"
  echo "SOURCE_DATE_EPOCH=$epoch dates every package"
}

# The RPM's TAG must be VALUE.
rpm_field_is() {
  [ "$(rpm -qp --qf "%{$1}" "$rpm_package")" = "$2" ] ||
    fail "the RPM's $1 is not '$2'"
}

# rpmlint finds nothing to say of RPM, which holds PROGRAM, but what
# packaging/rpmlintrc explains; its filter for a static program has
# nothing to filter in the RPM of any other.
check_rpmlint() {
  local unused=()
  [ "$(link_mode_of "$2")" = static ] || unused=(--ignore-unused-rpmlintrc)
  rpmlint --config packaging/rpmlint.toml --rpmlintrc packaging/rpmlintrc \
    "${unused[@]}" "$1" 2>&1 | tee "$work/rpmlint"
  grep -q ' 0 errors, 0 warnings' "$work/rpmlint" ||
    fail "rpmlint has errors or warnings for $1"
  # Such as the spelling check, without its dictionary.
  ! grep 'unable to' "$work/rpmlint" || fail "rpmlint left a check out"
}

# The RPM says of itself what the .deb does, and holds the tarball's
# files, owning no folder but its own.
check_rpm_fields() {
  check_rpmlint "$rpm_package" "$work/deb/usr/bin/kartoteka"
  local description
  description=$(dpkg-deb --field "$deb" Description)
  local synopsis=${description%%$'\n'*}
  rpm_field_is Summary "${synopsis^}"
  rpm_field_is Description "$(sed '1d; s/^ //; s/^\.$//' <<<"$description")"
  rpm_field_is Group Applications/Productivity
  rpm_field_is PREFIXES '(none)'
  # The changelog's entry, as an RPM changelog has it.
  diff -u <(rpm -qp --changelog "$rpm_package") - <<CHANGES ||
* $(LC_ALL=C date -u -d "@$(dpkg-parsechangelog -l packaging/changelog -S Timestamp)" '+%a %b %d %Y') $(dpkg-parsechangelog -l packaging/changelog -S Maintainer) - $version-1
$(dpkg-parsechangelog -l packaging/changelog -S Changes | sed '1,3d; s/^  \* /- /; s/^    /  /')

CHANGES
    fail "the RPM's changelog is not the release's"
  [ "$(rpm -qpL "$rpm_package")" = /usr/share/doc/kartoteka/LICENSE ] ||
    fail "the RPM's licence file is not LICENSE"
  rpm_field_is URL "$(dpkg-deb --field "$deb" Homepage)"
  rpm_field_is Packager "$(dpkg-deb --field "$deb" Maintainer)"
  rpm_field_is Version "$(dpkg-deb --field "$deb" Version)"
  # The same files, byte for byte: rpm neither strips nor compresses again.
  (cd "$work/tgz/kartoteka-${version}-Linux-${arch}" && find . ! -type d -exec sha256sum {} +) |
    sed 's|  [.]/| /usr/|' | sort -k 2 >"$work/tgz-files"
  rpm -qp --qf '[%{FILEMODES:perms} %{FILEDIGESTS} %{FILENAMES}\n]' \
    "$rpm_package" | sort -k 3 >"$work/rpm-files"
  grep -v '^d' "$work/rpm-files" | cut -d ' ' -f 2- |
    diff -u "$work/tgz-files" - || fail "the RPM holds other files than the tarball"
  grep '^d' "$work/rpm-files" | diff -u - <(echo 'drwxr-xr-x  /usr/share/doc/kartoteka') ||
    fail "the RPM owns a folder that is not its own"
}

# tar's long listing, with the options given, of the members of both
# tarballs and of the .deb's data and control archives.
list_members() {
  tar -tv --full-time "$@" -zf "$tarball"
  tar -tv --full-time "$@" -zf "$source_tarball"
  dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time "$@"
  dpkg-deb --ctrl-tarfile "$deb" | tar -tv --full-time "$@"
}

# Every member of every package is owned by root:root, 0/0, has one of the
# two modes, and is dated with the date of the newest changelog entry.
check_members() {
  local epoch stamp
  epoch=$(dpkg-parsechangelog -l packaging/changelog -S Timestamp)
  stamp=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
  # Into files first, so that a listing that fails stops the check.
  list_members >"$work/members"
  list_members --numeric-owner >"$work/numeric"
  grep -Ev "^(drwxr-xr-x|-rwxr-xr-x|-rw-r--r--) root/root +[0-9]+ $stamp " \
    "$work/members" && fail "a member is not as above"
  grep -Ev '^[^ ]+ 0/0 ' "$work/numeric" && fail "a member is not 0/0"
  ar tv "$deb" >"$work/ar-members"
  grep -v "^rw-r--r-- 0/0 .* $(LC_ALL=C date -u -d "@$epoch" '+%b %e %H:%M %Y') " \
    "$work/ar-members" && fail "an ar member of $deb is not as above"
  rpm -qp --qf '%{BUILDTIME}\n[%{FILEMTIMES}\n]' "$rpm_package" >"$work/rpm-times"
  grep -vx "$epoch" "$work/rpm-times" && fail "the RPM has a time other than $epoch"
  rpm -qp --qf '[%{FILEMODES:perms} %{FILEUSERNAME}:%{FILEGROUPNAME}\n]' \
    "$rpm_package" >"$work/rpm-owners"
  grep -Ev '^(drwxr-xr-x|-rwxr-xr-x|-rw-r--r--) root:root$' "$work/rpm-owners" &&
    fail "an RPM file is not as above"
  echo "all $(wc -l <"$work/members") members and $(wc -l <"$work/rpm-owners") \
RPM files: root:root, 0755 or 0644, dated $stamp"
}

# The conditions two builds noted (make_packages.sh), FIRST and SECOND,
# side by side; each of the conditions named after them must differ, or
# the check proves less than it says.
conditions_differ() {
  local first=$1 second=$2 one other
  shift 2
  paste "$first" "$second" | while IFS=$'\t' read -r one other; do
    echo "$one | ${other#*: }"
  done
  local condition
  for condition in "$@"; do
    [ "$(grep "^$condition: " "$first")" != "$(grep "^$condition: " "$second")" ] ||
      fail "both builds ran with the same $condition"
  done
}

# The program and the packages of the build folders FIRST and SECOND are
# the same bytes; where they are not, diffoscope shows how.
same_packages() {
  local file
  for file in kartoteka "${deb##*/}" "${rpm_package##*/}" "${tarball##*/}" \
    "${source_tarball##*/}"; do
    if ! cmp "$1/$file" "$2/$file"; then
      diffoscope "$1/$file" "$2/$file" || true
      fail "$file differs between the two builds"
    fi
    echo "identical: $file"
  done
}

# Builds the program and every package in pairs of builds that differ in
# all a packager's machine may, and compares the bytes. reprotest makes the
# pair that varies what it can vary here: the folder, the order in which
# the file system lists a folder (disorderfs), the clock (400 days ahead,
# by faketime), the time zone, the locale (Czech, with a decimal comma),
# the umask, the number of CPUs, the home folder, the host and domain
# names, the kernel version reported, ASLR, PATH and the environment. It
# cannot switch to another user without sudo and a sudoers entry, nor put
# a build on another file system, so a pair of our own does those: one by
# root on the disk's file system, the other by nobody on a tmpfs.
check_reproducible() {
  local artifacts
  chmod 711 "$work"
  mkdir -p "$work/locale" "$work/conditions" "$work/disk" "$work/tmpfs"
  localedef -i cs_CZ -f UTF-8 "$work/locale/cs_CZ.UTF-8"
  git clone --quiet "$top" "$work/clone"
  artifacts="build/kartoteka build/${deb##*/} build/${rpm_package##*/} \
build/${tarball##*/} build/${source_tarball##*/}"
  # faketime moves the clock alone: with NO_FAKE_STAT, the files keep the
  # times they have, as they do when the clock is really later.
  (cd "$work/clone" && env LOCPATH="$work/locale" NO_FAKE_STAT=1 \
    KARTOTEKA_CONDITIONS="$work/conditions" reprotest --verbosity 1 \
    --vary=-user_group "--vary=time.faketimes=+400 days" \
    --vary=locales.locale=cs_CZ.UTF-8 --store-dir "$work/reprotest" \
    -c "bash packaging/make_packages.sh" . "$artifacts") \
    >"$work/reprotest.log" 2>&1 ||
    { cat "$work/reprotest.log"; fail "reprotest failed, or found the builds differ"; }
  grep -E '^INFO:reprotest.build:' "$work/reprotest.log" || true
  local noted=("$work/conditions"/conditions.*)
  [ "${#noted[@]}" -eq 2 ] || fail "reprotest did not make two builds"
  # The control build first, in reprotest's constant folder.
  grep -q '^folder: .*/const_build_path$' "${noted[0]}" ||
    noted=("${noted[1]}" "${noted[0]}")
  conditions_differ "${noted[@]}" host kernel folder "file system" \
    "temporary folder" home umask CPUs zone "decimal point" time
  # reprotest compared the packages, with diffoscope where they differ.
  cat "$work/reprotest/SHA256SUMS"

  git clone --quiet "$top" "$work/disk/kartoteka"
  (cd "$work/disk/kartoteka" && bash packaging/make_packages.sh) \
    >"$work/first.log" 2>&1 ||
    { cat "$work/first.log"; fail "the build on disk failed"; }
  unshare --mount bash packaging/second_build.sh "$work/tmpfs" "$top" \
    "$work/second-build" >"$work/second.log" 2>&1 ||
    { cat "$work/second.log"; fail "the build by nobody on a tmpfs failed"; }
  conditions_differ "$work/disk/kartoteka/build"/conditions.* \
    "$work/second-build"/conditions.* user "file system" "temporary folder"
  same_packages "$work/disk/kartoteka/build" "$work/second-build"
}

check_source() {
  local top_folder=kartoteka-${version}/
  tar -tzf "$source_tarball" >"$work/entries"
  grep -qv "^$top_folder" "$work/entries" &&
    fail "an entry of $source_tarball is outside $top_folder"
  grep -v '/$' "$work/entries" | sed "s|^$top_folder||" | sort >"$work/packed"
  git ls-files | sort >"$work/tracked"
  diff -u "$work/tracked" "$work/packed" ||
    fail "$source_tarball does not hold exactly the tracked files"

  # No git to ask and no network to reach: the tree is not in a checkout,
  # and the README's commands run in a network namespace of their own.
  mkdir "$work/unpacked"
  tar -xzf "$source_tarball" -C "$work/unpacked"
  local offline=(unshare --net)
  (
    cd "$work/unpacked/$top_folder"
    "${offline[@]}" cmake -B build
    "${offline[@]}" cmake --build build --target kartoteka
    "${offline[@]}" ./build/kartoteka >/dev/null
    "${offline[@]}" cmake --build build --parallel
    "${offline[@]}" ctest --test-dir build --output-on-failure --no-tests=error
    # Outside a checkout, from the same files: the same bytes.
    cd build
    cpack -G TGZ >/dev/null
    cpack --config CPackSourceConfig.cmake >/dev/null
    local file
    for file in "${tarball##*/}" "${source_tarball##*/}"; do
      cmp "$file" "$build/$file" ||
        fail "$file made from the unpacked source differs"
      echo "the same from the unpacked source: $file"
    done
  )
  check_source_elsewhere
  check_source_checkouts
}

# The unpacked source, with its build folder and a package left in it,
# read-only and packed by an ordinary user from a build folder elsewhere:
# the same tarball, and what it left out said.
check_source_elsewhere() {
  local elsewhere=$work/elsewhere
  local nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups
    env HOME="$elsewhere/build" TMPDIR="$elsewhere/build")
  chmod 711 "$work"
  mkdir -p "$elsewhere/build"
  cp -a "$work/unpacked/kartoteka-${version}" "$elsewhere/source"
  touch "$elsewhere/source/kartoteka_${version}_${arch}.deb"
  chmod -R a-w "$elsewhere/source"
  chmod -R a+rX "$elsewhere"
  chown nobody:nogroup "$elsewhere/build"
  "${nobody[@]}" cmake -S "$elsewhere/source" -B "$elsewhere/build/b" \
    -DKARTOTEKA_BUILD_TESTS=OFF >/dev/null
  (cd "$elsewhere/build/b" &&
    "${nobody[@]}" cpack --config CPackSourceConfig.cmake) >"$work/log" 2>&1 ||
    { cat "$work/log"; fail "no source tarball from a read-only tree"; }
  says "$work/log" "leaves out what builds and packaging made: build/, \
kartoteka_${version}_${arch}.deb" || { cat "$work/log"; fail "the left-out files were not named"; }
  cmp "$elsewhere/build/b/${source_tarball##*/}" "$source_tarball" ||
    fail "the source tarball from the read-only tree differs"
  echo "the same from a read-only tree, packed by nobody"
}

# In a checkout, a new file is named as left out; a checkout that git
# refuses to read (another user's) is not packed at all.
check_source_checkouts() {
  local ours=$work/ours theirs=$work/theirs
  git clone --quiet "$top" "$ours"
  touch "$ours/not-committed"
  cmake -S "$ours" -B "$ours/build" -DKARTOTEKA_BUILD_TESTS=OFF >/dev/null
  (cd "$ours/build" && cpack --config CPackSourceConfig.cmake) >"$work/log" 2>&1
  grep -q '?? not-committed' "$work/log" ||
    { cat "$work/log"; fail "a new file was left out without a word"; }
  ! tar -tzf "$ours/build/${source_tarball##*/}" | grep not-committed ||
    fail "a file not committed is in the source tarball"
  echo "a file not committed is named, and left out"

  git clone --quiet "$top" "$theirs"
  chown -R nobody:nogroup "$theirs"
  cmake -S "$theirs" -B "$work/theirs-build" -DKARTOTEKA_BUILD_TESTS=OFF \
    >/dev/null
  fails_saying "$work/theirs-build" 'git checkout that git does not read' \
    "a checkout git does not read" cpack --config CPackSourceConfig.cmake
  [ ! -e "$work/theirs-build/${source_tarball##*/}" ] ||
    fail "a source tarball was left from a checkout git does not read"
  echo "a checkout that git does not read is not packed, and that is said"
}

# Every path read from standard input, as the package manager TOOL lists
# the package's files, is there under ROOT.
all_installed() {
  local root=$1 tool=$2 path
  while read -r path; do
    [ -e "$root$path" ] || fail "$tool lists $path, which is not installed"
  done
}

check_dpkg() {
  local root=$work/root
  mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
  : >"$root/var/lib/dpkg/status"
  dpkg --root="$root" --log=/dev/null --install "$deb"
  dpkg --root="$root" --listfiles kartoteka | all_installed "$root" dpkg
  "$root/usr/bin/kartoteka" | cmp - "$work/nine-lines"
  dpkg --root="$root" --log=/dev/null --purge kartoteka
  if dpkg --root="$root" --status kartoteka >/dev/null 2>&1; then
    fail "kartoteka is still known to dpkg after the purge"
  fi
  local left
  # dpkg's own database is all that may stay, and nothing of kartoteka in it.
  left=$(cd "$root" && find . -mindepth 1 -not -path ./var -not -path ./var/lib \
    -not -path './var/lib/dpkg*' && find var/lib/dpkg -name 'kartoteka*')
  [ -z "$left" ] || fail "left behind after the purge: $left"
}

# The RPM installed into a private root that holds only the folders a
# system has and the package leaves to it; erased, it leaves those folders
# and rpm's database, and nothing of kartoteka in it.
check_rpm() {
  local root=$work/rpm-root
  local rpm=(rpm --root "$root" --dbpath /var/lib/rpm)
  mkdir -p "$root"/usr/{bin,share/doc,share/man/man1}
  "${rpm[@]}" --initdb
  # What is in the root, rpm's database aside.
  local tree=(find . -path ./var/lib/rpm -prune -o -print)
  (cd "$root" && "${tree[@]}" | sort) >"$work/before"
  "${rpm[@]}" -i --nodeps "$rpm_package"
  "${rpm[@]}" -q --list kartoteka | all_installed "$root" rpm
  "$root/usr/bin/kartoteka" | cmp - "$work/nine-lines"
  "${rpm[@]}" -e kartoteka
  if "${rpm[@]}" -q kartoteka >/dev/null; then
    fail "kartoteka is still known to rpm after the erase"
  fi
  (cd "$root" && "${tree[@]}" | sort) | diff -u "$work/before" - ||
    fail "the erase left the files above"
}

# What the toolchain file gives the variable NAME for the architecture
# TARGET, as CMake reads it.
toolchain_value() {
  cmake -D "KARTOTEKA_DEBIAN_ARCH=$1" -D "NAME=$2" -P packaging/toolchain_value.cmake
}

# After TARGET was built and packaged in the folder TARGET_BUILD: its .deb,
# RPM and tarball are named and labelled for it, hold the same program,
# linked as the toolchain file says, lint-clean, with the fields that link
# mode needs; and the program, run through the emulator, writes the nine
# lines.
check_cross() {
  local target=$1 target_build=$2 rpm_arch mode emulator deb rpm tgz program
  rpm_arch=$(toolchain_value "$target" KARTOTEKA_RPM_ARCHITECTURE)
  mode=$(toolchain_value "$target" KARTOTEKA_EXPECTED_LINK_MODE)
  emulator=$(toolchain_value "$target" CMAKE_CROSSCOMPILING_EMULATOR)
  read -ra emulator <<<"$emulator"
  deb=$target_build/kartoteka_${version}_${target}.deb
  rpm=$target_build/kartoteka-${version}-1.${rpm_arch}.rpm
  tgz=$target_build/kartoteka-${version}-Linux-${target}.tar.gz
  [ "$(dpkg-deb --field "$deb" Architecture)" = "$target" ] ||
    fail "$deb is not labelled $target"
  [ "$(rpm -qp --qf '%{ARCH}' "$rpm")" = "$rpm_arch" ] ||
    fail "$rpm is not labelled $rpm_arch"
  lintian --fail-on error,warning "$deb"
  dpkg-deb --extract "$deb" "$work/$target"
  program=$work/$target/usr/bin/kartoteka
  tar -xzf "$tgz" -C "$work/$target" \
    "kartoteka-${version}-Linux-${target}/bin/kartoteka"
  cmp "$program" "$work/$target/kartoteka-${version}-Linux-${target}/bin/kartoteka" ||
    fail "$tgz holds another program than $deb"
  bash tests/link_mode.sh "$program" "$mode"
  check_depends "$deb" "$program" "libc6-dev-${target}-cross" "$rpm"
  check_installed_size "$deb"
  check_rpmlint "$rpm" "$program"
  "${emulator[@]}" "$program" | cmp - "$work/nine-lines"
  echo "$target: the nine lines, as on $arch"
}

needs_root() {
  local uid
  uid=$(id -u)
  if [ "$uid" -ne 0 ]; then
    echo "check_packages: $check needs root: $1"
    exit 77
  fi
}

case $check in
packages) check_packages ;;
reproducible)
  needs_root "it builds as another user in namespaces of its own"
  check_reproducible
  ;;
source)
  needs_root "it packs as another user and builds without a network"
  check_source
  ;;
dpkg)
  needs_root "dpkg installs into a root of its own"
  check_dpkg
  ;;
rpm)
  needs_root "rpm installs into a root of its own"
  check_rpm
  ;;
cross)
  check_cross "${3:?usage: check_packages.sh BUILD cross TARGET TARGET_BUILD}" \
    "${4:?usage: check_packages.sh BUILD cross TARGET TARGET_BUILD}"
  ;;
*) fail "no check named $check" ;;
esac
