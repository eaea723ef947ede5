# Archives that cannot be made leave neither an archive nor a checksum, not
# even those an earlier run made: made once in a build of the tree the
# packages of Release.Packages were made from, then again with no temporary
# folder to work in, and with a tar that fails after writing part of an
# archive, first in its pipeline to gzip.
begin_release_check
build=$work/build
cmake -S "$tree" -B "$build" -DKARTOTEKA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target kartoteka >/dev/null
mkdir "$work/bin"
# Passes every other call on to the real tar.
printf '#!/bin/sh\ncase " $* " in *" -cf - "*) %s "$@" | head -c 1000; exit 2 ;; esac\nexec %s "$@"\n' \
  "$(command -v tar)" "$(command -v tar)" >"$work/bin/tar"
chmod +x "$work/bin/tar"
for case in "no temporary folder:TMPDIR=$work/missing" \
  "a tar that fails in its pipeline:PATH=$work/bin:$PATH"; do
  bash packaging/archives.sh "$build" >/dev/null
  if env "${case#*:}" bash packaging/archives.sh "$build" >"$work/log" 2>&1; then
    cat "$work/log"
    fail "the archives were made with ${case%%:*}"
  fi
  left=$(find "$build" -maxdepth 1 -name 'kartoteka-*.tar.gz*')
  [ -z "$left" ] || fail "with ${case%%:*}, a failed step left $left"
  echo "with ${case%%:*}, a failed step leaves no archive and no checksum"
done
