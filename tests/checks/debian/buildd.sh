# Builds kartoteka as Debian's build daemons do, into its own folder: the
# source package made by dpkg-source from the tree as it is, then built in a
# clean root of the Debian release the variant names first (buildd variant),
# made by mmdebstrap from its default mirror, for the architecture it names
# second (this machine's when not given: a cross build otherwise), by
# in_buildd.sh; then lintian of that release, in a root of its own that
# holds it (the build's holds the build dependencies alone), and blhc, the
# check of the build log's hardening flags that Debian's QA runs, by
# in_lint.sh. mmdebstrap removes each root and unmounts what it mounted.
#
# sbuild's unshare mode would do the same, but it maps the build's users to
# subordinate ids, which this machine's /etc/subuid would have to give;
# changing that is changing the machine, so the steps are taken here.
out=$work release=$1
begin_release_check
needs_root "mmdebstrap makes a root and mounts in it"
needs mmdebstrap
native=$(dpkg --print-architecture)
host=${2:-$native}
# The mirror's unstable is a snapshot whose Release file has expired: apt
# takes it as it is, for that release's roots alone.
apt=()
if [ "$release" = sid ]; then
  apt=(--aptopt='Acquire::Check-Valid-Until "false"')
  echo "$release: apt does not check that the mirror's Release file is still valid"
fi
mkdir "$work/source" "$work/build"
copy_source "$top" "$work/source/kartoteka-$version"
(cd "$work/source" && dpkg-source --build "kartoteka-$version")
mv "$work/source/kartoteka_$version".{dsc,tar.xz} "$work/build/"
cp tests/checks/helpers/{in_buildd,lib}.sh "$work/build/"
# The root is kept with the build dependencies debian/control declares
# (and the cross compilers) installed, made anew when they change; in it
# apt asks for those of the source package once more.
architectures=$native
deps=$(sed -n '/^Build-Depends:/,/^[^ ]/s/^ //p' debian/control | tr '\n' ' ')
satisfy=(apt-get satisfy --yes --quiet=2)
if [ "$host" != "$native" ]; then
  architectures=$native,$host
  satisfy+=(-a "$host" -o APT::Build-Profiles=cross)
  deps+=" crossbuild-essential-$host:native"
fi
# shellcheck disable=SC2016 # $1, the root, is the hook's own
in_clean_root "$work/build" "$out" --variant=buildd "${apt[@]}" \
  --architectures="$architectures" \
  --customize-hook="chroot \"\$1\" $(printf '%q ' "${satisfy[@]}" "$deps")" \
  "$release" -- in_buildd.sh "$version" "$host"
mkdir "$work/lint"
cp "$out"/kartoteka* "$out/build.log" tests/checks/helpers/in_lint.sh "$work/lint/"
in_clean_root "$work/lint" "" --variant=apt --include=lintian,blhc "${apt[@]}" \
  "$release" -- in_lint.sh "$version" "$host"
echo "built for $host in a clean Debian $release root, every test run, lintian- and blhc-clean"
