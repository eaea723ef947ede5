# Makes every package twice, without the tests, from clones of the tree the
# packages of Release.Packages were made from, in pairs of builds that
# differ in all a packager's machine may, and compares the bytes. reprotest
# makes the pair that varies what it can vary here: the folder, the order in
# which the file system lists a folder (disorderfs), the clock (400 days
# ahead, by faketime), the time zone, the locale (Czech, with a decimal
# comma), the umask, the number of CPUs, the home folder, the host and
# domain names, the kernel version reported, ASLR, PATH and the environment.
# It cannot switch to another user without sudo and a sudoers entry, nor put
# a build on another file system, so a pair of our own does those: one by
# root on the disk's file system, in a folder whose path has a blank and
# letters outside ASCII, the other by nobody on a tmpfs. Each build notes
# what it ran under (helpers/noted.sh), and each pair must differ in what it
# claims to vary. No build uses a compile cache, even with CI's launcher
# set, as the check's registration sets it. Needs root.
begin_release_check
needs_root "it builds as another user in namespaces of its own"
export DEB_BUILD_OPTIONS=nocheck
# Every build here compiles from the sources alone: a cached compile (see
# .ci/run) may name its sources otherwise than an uncached one does.
forget_compile_cache
files=("kartoteka_${version}_$arch.deb" "kartoteka-dbgsym_${version}_$arch.deb"
  "${tarball##*/}" "${source_tarball##*/}")
while read -r _ package; do
  files+=("${package##*/}")
done < <(port_packages)

# The conditions two builds noted, FIRST and SECOND, side by side; each of
# the conditions named after them must differ, or the check proves less
# than it says.
conditions_differ() {
  local first=$1 second=$2 one other condition
  shift 2
  paste "$first" "$second" | while IFS=$'\t' read -r one other; do
    echo "$one | ${other#*: }"
  done
  for condition in "$@"; do
    [ "$(grep "^$condition: " "$first")" != "$(grep "^$condition: " "$second")" ] ||
      fail "both builds ran with the same $condition"
  done
  for notes in "$first" "$second"; do
    grep -qx "compiler launcher: none none" "$notes" ||
      fail "a build ran through a compiler launcher: $(grep "^compiler launcher: " "$notes")"
  done
}

chmod 711 "$work"
# On the disk: the check's own folder may be on a tmpfs, as CI's is.
ondisk=$(mktemp -d -p /var/tmp)
trap 'rm -rf "$work" "$ondisk"' EXIT
disk="$ondisk/čtvrť s mezerou/kartoteka"
mkdir -p "$work/locale" "$work/conditions" "$work/first" "$work/tmpfs"
localedef -i cs_CZ -f UTF-8 "$work/locale/cs_CZ.UTF-8"
git clone --quiet "$tree" "$work/clone"
# faketime moves the clock alone: with NO_FAKE_STAT, the files keep the
# times they have, as they do when the clock is really later.
build="bash tests/checks/helpers/noted.sh $work/conditions bash packaging/make_packages.sh"
(cd "$work/clone" && env LOCPATH="$work/locale" NO_FAKE_STAT=1 \
  reprotest --verbosity 1 \
  --vary=-user_group "--vary=time.faketimes=+400 days" \
  --vary=locales.locale=cs_CZ.UTF-8 --store-dir "$work/reprotest" \
  -c "$build" . "${files[*]/#/build/packages/}") \
  >"$work/reprotest.log" 2>&1 ||
  { cat "$work/reprotest.log"; fail "reprotest failed, or found the builds differ"; }
grep -E '^INFO:reprotest.build:' "$work/reprotest.log" || true
noted=("$work/conditions"/conditions.*)
[ "${#noted[@]}" -eq 2 ] || fail "reprotest did not make two builds"
# The control build first, in reprotest's constant folder.
grep -q '^folder: .*/const_build_path$' "${noted[0]}" ||
  noted=("${noted[1]}" "${noted[0]}")
conditions_differ "${noted[@]}" host kernel folder "file system" home \
  umask CPUs zone "decimal point" time
cat "$work/reprotest/SHA256SUMS"

git clone --quiet "$tree" "$disk"
mkdir "$ondisk/tmp"
(cd "$disk" && export TMPDIR="$ondisk/tmp" &&
  bash tests/checks/helpers/noted.sh "$work/first" bash packaging/make_packages.sh) \
  >"$work/first.log" 2>&1 ||
  { cat "$work/first.log"; fail "the build on disk failed"; }
unshare --mount bash tests/checks/helpers/second_build.sh "$work/tmpfs" "$tree" \
  "$work/second-build" >"$work/second.log" 2>&1 ||
  { cat "$work/second.log"; fail "the build by nobody on a tmpfs failed"; }
conditions_differ "$work/first"/conditions.* \
  "$work/second-build"/conditions.* user "file system" "temporary folder"
for file in "${files[@]}"; do
  if ! cmp "$disk/build/packages/$file" "$work/second-build/$file"; then
    diffoscope "$disk/build/packages/$file" "$work/second-build/$file" || true
    fail "$file differs between the two builds"
  fi
  echo "identical: $file"
done
