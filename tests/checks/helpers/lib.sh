# shellcheck shell=bash disable=SC2034 # the variables are the callers'
# The steps that the checks, the program's tests and CI share. Sourcing
# this file defines them and does nothing else; each caller sets its own
# shell options.

# Says what went wrong, as the check NAME (or the script) that failed,
# and exits 1.
fail() {
  echo "${name:-${0##*/}}: $*" >&2
  exit 1
}

# Exits 77, which CTest counts as skipped, saying why: the check NAME (or
# the script) WHY. Every test and check that cannot run stops here.
skip() {
  echo "skipped: ${name:-${0##*/}} $*"
  exit 77
}

is_root() { [ "$(id -u)" -eq 0 ]; }

# Skips unless run as root, which the check needs for WHY.
needs_root() { is_root || skip "needs root: $1"; }

# Skips unless every PROGRAM is installed; PACKAGE, where given, is the
# Debian package that has it.
#   needs PROGRAM[:PACKAGE]...
needs() {
  local word program package
  for word; do
    program=${word%%:*} package=""
    [ "$program" = "$word" ] || package=" (Debian's ${word#*:})"
    command -v "$program" >/dev/null ||
      skip "needs $program$package, which is not installed"
  done
}

# The file of the check NAME, Group.Check[.Variant...], in the source tree
# $source: check.sh in the group's folder, tests/checks/group, or for the
# group of a port, ports/group/checks; in lower case, each capital of
# Check beginning a word and the words joined by underscores.
check_file() {
  local group=${1%%.*} check=${1#*.} folder
  check=$(sed -E 's/([A-Z])/_\1/g; s/^_//' <<<"${check%%.*}")
  group=${group,,}
  folder=tests/checks/$group
  [ ! -d "$source/ports/$group" ] || folder=ports/$group/checks
  echo "$folder/${check,,}.sh"
}

# Forgets, in this shell, the compile cache CI keeps (see .ci/run): for the
# builds whose point is to be clean, from the sources alone.
forget_compile_cache() { unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER; }

# Runs the program COMMAND without it.
uncached() { (forget_compile_cache && exec "$@"); }

# Runs COMMAND as nobody, with none of root's groups, and so uncached: the
# cache is root's.
as_nobody() { uncached setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }

# Makes FOLDER anew, empty, for a check's own work. A folder that is there
# already is removed only when a check made it (marked so), never one
# that was named by mistake.
fresh_folder() {
  if [ -e "$1" ] && [ ! -e "$1/.kartoteka-check" ]; then
    fail "$1 is there, and no check made it: name another folder, or remove it"
  fi
  rm -rf "$1"
  mkdir -p "$1"
  : >"$1/.kartoteka-check"
}

# The folder SOURCE is the top of a git checkout, not a copy inside
# another's build folder.
is_checkout() {
  local top
  top=$(git -C "$1" rev-parse --show-toplevel 2>/dev/null) &&
    [ "$(realpath "$top")" = "$(realpath "$1")" ]
}

# Copies kartoteka's source tree SOURCE into the folder DEST: in a git
# checkout, the files git sees (tracked and new, none that it ignores);
# elsewhere, the tree less the folders builds and packaging leave in it.
copy_source() {
  local source=$1 dest=$2
  mkdir -p "$dest"
  if is_checkout "$source"; then
    git -C "$source" ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' file; do
        [ -e "$source/$file" ] && printf '%s\0' "$file"
      done | tar -C "$source" --null -T - -cf - | tar -C "$dest" -xf -
  else
    tar -C "$source" --exclude=./build --exclude=./Testing -cf - . |
      tar -C "$dest" -xf -
  fi
}

# The same, committed in a checkout of its own by WHO: what the release
# checks read is a commit, whatever the work tree held.
committed_copy() {
  copy_source "$1" "$2"
  git -C "$2" init --quiet
  git -C "$2" add -A
  git -C "$2" -c user.name="$3" -c user.email="$3@localhost" \
    commit --quiet -m "The source tree as $3 found it"
}

# Copies SOURCE for a second build, as someone else would make it, into
# $second, in a folder of /tmp that nobody can reach and that goes when
# the script ends, and sets the words $as that run a step of it there:
# another home, time zone (fourteen hours east, so that a date in local
# time shows), a clock a day ahead and, as root, another user, nobody.
second_builder() {
  elsewhere=$(mktemp -d -p /tmp)
  trap 'rm -rf "$elsewhere"' EXIT
  second=$elsewhere/other-folder
  copy_source "$1" "$second"
  mkdir "$elsewhere/home"
  as=(env HOME="$elsewhere/home" TMPDIR="$elsewhere/home" TZ=Pacific/Kiritimati
    faketime -f +1d)
  if is_root; then
    chmod 711 "$elsewhere"
    chown -R nobody:nogroup "$second" "$elsewhere/home"
    as=(as_nobody "${as[@]}")
  else
    as=(uncached "${as[@]}")
  fi
}

# The tests that ctest's log LOG lists as not run, one per line.
skipped_in() { grep -E '\((Skipped|Disabled)\)$' "$1" || true; }

# The value of NAME in the cache of the build folder BUILD.
build_value() { sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"; }

# The value NAME from the row of the Debian target TARGET in SOURCE's
# table, cmake/DebianTargets.cmake, or the toolchain file's for it.
table_value() {
  cmake -D "KARTOTEKA_DEBIAN_ARCH=$2" -D "NAME=$3" \
    -P "$1/packaging/toolchain_value.cmake"
}

# Every path read from standard input, as the package manager TOOL lists
# the package's files, is there under ROOT.
all_installed() {
  local root=$1 tool=$2 path
  while read -r path; do
    [ -e "$root$path" ] || fail "$tool lists $path, which is not installed"
  done
}

# The program of the .deb DEB, extracted into FOLDER; its path.
deb_program() {
  dpkg-deb --extract "$1" "$2"
  echo "$2/usr/bin/kartoteka"
}

# The newest glibc symbol version PROGRAM asks for, compared as versions.
newest_glibc() {
  readelf --dynamic --version-info "$1" | grep -o 'GLIBC_[0-9][0-9.]*' |
    sed 's/^GLIBC_//' | sort -V | tail -n 1
}

# Begins a release check on the packages in $packages (those of
# Release.Packages when unset; see release/packages.sh): it goes to the
# top of the source tree, $top, and works in a temporary folder of its
# own, $work, removed when it ends (in /tmp rather than the check's own
# folder, since some steps run as nobody, who may not reach into the
# build folder; every tool is given a temporary folder inside it). It
# sets what the packages are:
#   tree       the checkout they were made from (see release/packages.sh);
#   version, epoch   the release, from debian/changelog, and its date;
#   arch       their Debian architecture: this machine's, or with
#              KARTOTEKA_TARGET set to a Debian target, that one's, whose
#              programs run through the emulator its toolchain file
#              names, $emulator;
#   deb, tarball, source_tarball   their files;
#   $work/nine-lines   what each one's program must write;
# and it defines what tests/readme.sh does. port_packages lists the
# packages the ports make.
begin_release_check() {
  packages=${packages:-$build/tests/checks/Release.Packages}
  cd "$(dirname "${BASH_SOURCE[0]}")/../../.." || exit
  top=$PWD
  # shellcheck source=tests/readme.sh
  source tests/readme.sh
  work=$(mktemp -d -p /tmp)
  trap 'rm -rf "$work"' EXIT
  mkdir "$work/tmp"
  export TMPDIR=$work/tmp
  export LC_ALL=C.UTF-8
  tree=$packages/čtvrť/kartoteka
  version=$(dpkg-parsechangelog -l debian/changelog -S Version)
  epoch=$(dpkg-parsechangelog -l debian/changelog -S Timestamp)
  if [ -n "${KARTOTEKA_TARGET:-}" ]; then
    arch=$KARTOTEKA_TARGET
    read -ra emulator <<<"$(table_value . "$arch" CMAKE_CROSSCOMPILING_EMULATOR)"
  else
    arch=$(dpkg --print-architecture)
    emulator=()
  fi
  deb=$packages/kartoteka_${version}_$arch.deb
  tarball=$packages/kartoteka-$version-Linux-$arch.tar.gz
  source_tarball=$packages/kartoteka-$version.tar.gz
  nine_lines README.md >"$work/nine-lines"
}

# The packages of the release check that the ports make for $arch, as
# each port's package.sh declares them, one a line: the port's package.sh,
# then the file in $packages.
port_packages() {
  local declared file
  for declared in "$top"/ports/*/package.sh; do
    [ -e "$declared" ] || continue
    # shellcheck disable=SC1090 # each port's
    (source "$declared" && package_files "$arch" "$version") | while read -r file; do
      echo "$declared $packages/$file"
    done
  done
}

# Runs the function FUNCTION of the port's package.sh DECLARED, with its
# ARGUMENTs, in a shell of its own.
#   port_package DECLARED FUNCTION [ARGUMENT...]
port_package() {
  # shellcheck disable=SC1090 # each port's
  (source "$1" && "${@:2}")
}

# The tarball of a clean root that mmdebstrap makes, from its default
# mirror, with its OPTIONs and SUITE (the last word), kept between runs
# as build daemons keep their chroots: in KARTOTEKA_ROOT_CACHE
# (/var/cache/kartoteka/roots when unset), named for what it holds (the
# words, the day in UTC and mmdebstrap's version), so that a root of
# another day or made otherwise is made anew, never reused. Those older
# than a day go. Its path. With --gzip first, compressed so, for the
# piuparts of Debian 12, which unpacks no other.
#   root_tarball [--gzip] OPTION... SUITE
root_tarball() {
  local cache=${KARTOTEKA_ROOT_CACHE:-/var/cache/kartoteka/roots} key tarball type=tar
  [ "$1" != --gzip ] || { type=tar.gz && shift; }
  key=$(printf '%s\n' "$@" "$(date -u +%F)" "$(mmdebstrap --version)" |
    sha256sum | cut -c 1-16)
  tarball=$cache/${*: -1}-$key.$type
  if [ ! -e "$tarball" ]; then
    mkdir -p "$cache"
    find "$cache" -name '*.tar*' -mtime +0 -delete
    # Under a name of its own until it is whole, for another run at once.
    # (Called in $(...), where set -e does not hold.)
    if ! mmdebstrap --mode=root --quiet "$@" "${tarball%."$type"}.$$.$type" >&2; then
      rm -f "${tarball%."$type"}.$$.$type"
      return 1
    fi
    mv "${tarball%."$type"}.$$.$type" "$tarball"
  fi
  echo "$tarball"
}

# sbuild's unshare mode and autopkgtest-virt-unshare map the users of a
# root to root's subordinate ids: where /etc/subuid or /etc/subgid gives
# root none, 65536 are added, once, after the highest range given there
# (as CI adds an architecture, a change of the machine that it says).
# Its check gives the FILEs in their place.
#   subordinate_ids [FILE...]
subordinate_ids() {
  local file start files=(/etc/subuid /etc/subgid)
  [ "$#" -eq 0 ] || files=("$@")
  for file in "${files[@]}"; do
    touch "$file"
    # Under a lock, for the checks that start at once.
    # shellcheck disable=SC2016 # awk's own fields
    start=$(flock "$file" awk -F: -v file="$file" '
      $1 == "root" { found = 1 }
      $2 + $3 > top { top = $2 + $3 }
      END {
        if (found) exit
        if (top < 100000) top = 100000
        print "root:" top ":65536" >>file
        print top
      }' "$file")
    [ -z "$start" ] ||
      echo "$file: root had no subordinate ids, and has $start to $((start + 65535)) now"
  done
}

# Makes a clean root, that of root_tarball for its OPTIONs and SUITE, with
# its package lists brought up to date; puts the folder IN there as
# /build, runs SCRIPT (a file in IN) with its ARGUMENTs inside it as root,
# and brings back what that left in /build/out into OUT, unless OUT is
# empty. mmdebstrap then unmounts what it mounted and removes the root.
#   in_clean_root IN OUT OPTION... SUITE -- SCRIPT ARGUMENT...
in_clean_root() {
  local in=$1 out=$2 options=() apt=(--variant=custom) hooks tarball
  shift 2
  # The root's variant, packages and hooks are the tarball's; the other
  # options set apt up.
  while [ "$1" != -- ]; do
    options+=("$1")
    [[ $1 == --variant=* || $1 == --include=* || $1 == --customize-hook=* ]] ||
      apt+=("$1")
    shift
  done
  shift
  tarball=$(root_tarball "${options[@]}")
  # shellcheck disable=SC2016 # $1, the root, is the hooks' own
  # dpkg there syncs nothing to disk, as on Debian's build daemons: the
  # root is gone when the check ends.
  hooks=(--setup-hook="tar -C \"\$1\" --xattrs -xf $(printf %q "$tarball")"
    --setup-hook='echo force-unsafe-io >"$1/etc/dpkg/dpkg.cfg.d/unsafe-io"'
    --customize-hook='mkdir "$1/build"'
    --customize-hook="sync-in $in /build"
    --customize-hook="chroot \"\$1\" bash /build/$*")
  [ -z "$out" ] || hooks+=(--customize-hook="sync-out /build/out $out")
  uncached mmdebstrap --mode=root "${hooks[@]}" "${apt[@]}" /dev/null
}

# The compile commands of the build folder BUILD, configured with
# CMAKE_EXPORT_COMPILE_COMMANDS, one a line.
compile_commands() {
  sed -n 's/^  "command": "\(.*\)",$/\1/p' "$1/compile_commands.json" |
    sed 's/\\\(["\\]\)/\1/g'
}

# The files of the source tree matching the PATTERNs, one a line: those
# git tracks, or where the tree is not a checkout, every one outside build
# folders. None is a failure, so that a checker never passes over nothing.
tracked_files() {
  local found pattern names=()
  if is_checkout "$source"; then
    found=$(git -C "$source" ls-files -- "$@")
  else
    for pattern; do names+=(-o -name "$pattern"); done
    found=$(cd "$source" && find . -path './build*' -prune -o -type f \
      \( "${names[@]:1}" \) -printf '%P\n' | sort)
  fi
  [ -n "$found" ] || fail "no file matches $*"
  printf '%s\n' "$found"
}

# A checker's clean verdict is kept between runs, named for a digest KEY
# of all it rests on, in KARTOTEKA_LINT_CACHE (/var/cache/kartoteka/lint
# when unset) where that may be written: clean_before KEY ends the check,
# passed, when one was kept; keep_clean KEY keeps it.
digest() { sha256sum | cut -c 1-32; }
clean_before() {
  local cache=${KARTOTEKA_LINT_CACHE:-/var/cache/kartoteka/lint}
  [ ! -e "$cache/$1" ] || {
    echo "$name: $(wc -l <"$work/files") files, as clean as before ($cache/$1)"
    exit 0
  }
}
keep_clean() {
  local cache=${KARTOTEKA_LINT_CACHE:-/var/cache/kartoteka/lint}
  if mkdir -p "$cache" 2>/dev/null; then
    find "$cache" -type f -mtime +30 -delete
    : >"$cache/$1"
  fi
}

# Runs COMMAND, as root, in a mount namespace of its own that goes with
# it, with the folder FOLDER, made anew and open to all as /tmp is, for
# its /tmp, where devices work as in the real one (a clean root is made
# there); the entries KEPT of the real /tmp are still seen there.
#   own_tmp FOLDER [KEPT...] -- COMMAND...
own_tmp() {
  local folder=$1 kept=()
  shift
  needs bwrap
  rm -rf "$folder"
  mkdir -p "$folder"
  chmod 1777 "$folder"
  while [ "$1" != -- ]; do
    kept+=(--dev-bind "/tmp/$1" "/tmp/$1")
    shift
  done
  bwrap --die-with-parent --dev-bind / / --dev-bind "$folder" /tmp "${kept[@]}" "$@"
}

# The entries of the real /tmp that the source tree $source and the
# build $build are in, which a check's own /tmp must still show, one a
# line.
kept_in_tmp() {
  realpath "$source" "$build" | sed -n 's|^/tmp/\([^/]*\).*|\1|p' | sort -u
}

# After checks that each saw a /tmp of its own, FOLDER/NAME (own_tmp):
# fails naming what each check left there, but the entries KEPT,
# which were the real /tmp's, seen through it. The folders then go, so
# that the next run is judged on its own. That no check ran so is a
# failure too.
#   tmp_left FOLDER [KEPT...]
tmp_left() {
  local folder=$1 seen left status=0 judged=0
  shift
  for seen in "$folder"/*/; do
    [ -d "$seen" ] || continue
    left=$(find "$seen" -mindepth 1 -maxdepth 1 -printf '%P\n' |
      grep -vxFf <(printf '%s\n' "$@") | sort || true)
    if [ -n "$left" ]; then
      echo "$(basename "$seen") left these in /tmp: ${left//$'\n'/ }"
      status=1
    fi
    rm -rf "$seen"
    judged=$((judged + 1))
  done
  if [ "$judged" -eq 0 ]; then
    echo "no check ran with a /tmp of its own in $folder"
    status=1
  fi
  [ "$status" -ne 0 ] || echo "$judged checks, none of which left anything in /tmp"
  return "$status"
}

# Runs CI's script from the checkout CHECKOUT with stand-ins on PATH, so
# that nothing is installed or built: dpkg takes every package as
# installed, and cmake and ctest answer --version and otherwise run the
# shell steps CMAKE and CTEST. Prints what it said, and returns its status.
#   ci_with_stand_ins CHECKOUT CMAKE CTEST
ci_with_stand_ins() {
  local bin=$1.stand-ins
  mkdir -p "$bin"
  printf '#!/bin/sh\nexit 0\n' >"$bin/dpkg"
  # shellcheck disable=SC2016 # $1 is the stand-in's own
  printf '#!/bin/sh\n[ "$1" = --version ] && exit 0\n%s\n' "$2" >"$bin/cmake"
  # shellcheck disable=SC2016
  printf '#!/bin/sh\n[ "$1" = --version ] && exit 0\n%s\n' "$3" >"$bin/ctest"
  chmod +x "$bin"/*
  PATH=$bin:$PATH bash "$1/.ci/run" 2>&1 </dev/null
}
