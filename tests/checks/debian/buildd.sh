# Builds kartoteka as Debian's build daemons do, into its own folder: the
# source package made by dpkg-source from the tree as it is, then built by
# sbuild in its unshare mode, as a user of its own with no network, in a
# clean root of the Debian release the variant names first (buildd
# variant), made by mmdebstrap from its default mirror, for the
# architecture it names second (this machine's when not given: a cross
# build otherwise, with the cross profile). The build must run every test,
# skip none and warn of nothing; then sbuild runs that release's lintian in
# the root, which must find nothing, pedantic and informational tags
# included, and its blhc, the check of the build log's hardening flags that
# Debian's QA runs, must find nothing in the log, every flag checked for.
out=$work release=$1
begin_release_check
needs_root "mmdebstrap makes the root, and sbuild maps its users to root's subordinate ids"
needs mmdebstrap sbuild newuidmap
subordinate_ids
native=$(dpkg --print-architecture)
host=${2:-$native}
# The mirror's unstable is a snapshot whose Release file has expired: apt
# takes it as it is, for that release's roots alone.
apt=()
if [ "$release" = sid ]; then
  apt=(--aptopt='Acquire::Check-Valid-Until "false"')
  echo "$release: apt does not check that the mirror's Release file is still valid"
fi
mkdir "$work/source"
copy_source "$top" "$work/source/kartoteka-$version"
(cd "$work/source" && dpkg-source --build "kartoteka-$version")
mv "$work/source/kartoteka_$version".{dsc,tar.xz} "$out/"

# The root is kept with the build dependencies debian/control declares
# (and the cross compilers) installed, made anew when they change, and
# fakeroot, which sbuild adds to them: so it needs no package lists.
# lintian, which sbuild runs in it after the build, is installed in it
# too, once a day rather than at each build: none of what it brings is
# among the build dependencies but man-db, which debhelper brings as well.
# So is blhc, which needs nothing more.
architectures=$native
deps=$(sed -n '/^Build-Depends:/,/^[^ ]/s/^ //p' debian/control | tr '\n' ' ')
satisfy=(apt-get satisfy --yes --quiet=2)
cross=() solver=()
if [ "$host" != "$native" ]; then
  architectures=$native,$host
  satisfy+=(-a "$host" -o APT::Build-Profiles=cross)
  deps+=" crossbuild-essential-$host:native"
  # sbuild's default profiles for a cross build add nocheck, which skips
  # the tests.
  cross=(--host="$host" --profiles=cross)
  # sbuild resolves a cross build's dependencies with apt's solver, which
  # apt-utils holds; where the root has none, it copies in this machine's,
  # which another release's apt cannot load.
  solver=(--include=apt-utils)
fi
# shellcheck disable=SC2016 # $1, the root, is the hooks' own
tarball=$(root_tarball --variant=buildd "${apt[@]}" --dpkgopt=force-unsafe-io \
  --architectures="$architectures" --include=lintian,blhc,fakeroot "${solver[@]}" \
  --customize-hook="chroot \"\$1\" $(printf '%q ' "${satisfy[@]}" "$deps")" \
  "$release")

# The source follows unstable, whose lintian knows its Standards-Version
# and the tags that debian/source/lintian-overrides overrides there. An
# older release's lintian knows neither: it takes the overrides, which it
# does not need, for unknown tags, all alike.
lintian="--pedantic --display-info --fail-on error,warning,info,pedantic"
[ "$release" = sid ] || lintian+=" --no-override --suppress-tags \
newer-standards-version,alien-tag,duplicate-override-context"
# The build user is sbuild's own, not the one that runs it (root). A cross
# build gets the cross compilers alone, as debian/rules expects, not the
# host architecture's C library too (see there). The .changes names the
# distribution the changelog names; the root is the release built in.
# DEB_BUILD_OPTIONS is set, so that sbuild adds no nocheck to a cross
# build.
cat >"$work/sbuild.conf" <<CONF
\$build_user = 'sbuild';
\$crossbuild_core_depends = { '$host' => ['crossbuild-essential-$host:native'] };
CONF
SBUILD_CONFIG=$work/sbuild.conf DEB_BUILD_OPTIONS="parallel=$(nproc)" \
  sbuild --chroot-mode=unshare --chroot="$tarball" \
  --dist="$(dpkg-parsechangelog -S Distribution)" "${cross[@]}" \
  --no-apt-update --no-apt-upgrade --no-apt-distupgrade \
  --run-lintian --lintian-opts="$lintian" --no-run-autopkgtest --no-run-piuparts \
  --build-dir="$out" --nolog "$out/kartoteka_$version.dsc" | tee "$out/build.log"
# sbuild's status is the build's; lintian's is in its summary.
grep -qx 'Lintian: pass' "$out/build.log" || fail "lintian did not pass: see above"

# What dpkg-buildpackage said, the build itself.
sed -n '/^dpkg-buildpackage$/,/^Build finished at /p' "$out/build.log" >"$work/build.log"
if skipped_in "$work/build.log" | grep . ||
  grep -E '^0% tests passed|No tests were found' "$work/build.log"; then
  fail "the build skipped the tests above"
fi
grep -E '^[0-9]+% tests passed, 0 tests failed out of [1-9]' "$work/build.log"
# Every warning of the tools but the one dpkg-architecture gives each
# cross build whose environment names no compiler.
warnings=$(grep -E 'dpkg-[a-z]+: warning|^dh[_a-z]*: warning' "$work/build.log" |
  grep -v 'does not match CC system type' || true)
[ -z "$warnings" ] || fail "the build warned: $warnings"
# That release's blhc, which knows its compiler's hardening flags (Debian
# 12's knows neither -fstack-clash-protection nor -fcf-protection), from
# the root, on the log here: sbuild runs no blhc. Debian's GCC makes PIEs
# by default, with no flag on the command line.
tar -xOf "$tarball" ./usr/bin/blhc >"$work/blhc"
perl "$work/blhc" --all --debian --arch="$host" "$out/build.log"
echo "built by sbuild for $host in a clean Debian $release root, every test run, lintian- and blhc-clean"
