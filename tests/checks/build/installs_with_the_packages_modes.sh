# Installs this build (of the configuration given first, empty for none)
# under umask 077 twice: into a new prefix, as a user does, and under
# DESTDIR into /usr, as a packager does. Each time the installed program
# writes what the built one, the PROGRAM given second, does, the manual
# page and the licence are in place, every folder made is 0755, the
# program 0755, and every other file 0644, as in the packages.
config=$1 program=${2:?usage: Build.InstallsWithThePackagesModes CONFIG PROGRAM}
install() {
  (
    umask 077
    cmake --install "$build" ${config:+--config "$config"} "$@"
  )
}
install --prefix "$work/prefix"
DESTDIR=$work/destdir install --prefix /usr
for prefix in "$work/prefix" "$work/destdir/usr"; do
  "$prefix/bin/kartoteka" | cmp - <("$program")
  cmp "$prefix/share/man/man1/kartoteka.1" "$build/kartoteka.1"
  cmp "$prefix/share/doc/kartoteka/LICENSE" "$source/LICENSE"
done
wrong=$(find "$work/prefix" "$work/destdir" -mindepth 1 \( \( -type d ! -perm 0755 \) -o \
  \( -type f -path '*/bin/*' ! -perm 0755 \) -o \
  \( -type f ! -path '*/bin/*' ! -perm 0644 \) \) -printf '%m %p\n')
[ -z "$wrong" ] || fail "installed with the wrong mode: $wrong"
find "$work/prefix" "$work/destdir" -mindepth 1 -printf '%m %P\n'
