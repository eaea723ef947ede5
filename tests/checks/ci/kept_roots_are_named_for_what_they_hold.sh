# A clean root that root_tarball keeps (helpers/lib.sh) is named for all
# it holds: asked again for the same options on the same day, with the
# same mmdebstrap, it is the same root, made once; other options, another
# suite, compressed, another mmdebstrap or another day give another, and
# two days on the roots made before go. A stand-in mmdebstrap makes each
# "root" and notes that it did.
needs faketime
mkdir "$work/bin"
cat >"$work/bin/mmdebstrap" <<STAND_IN
#!/bin/sh
[ "\$1" != --version ] || { echo "mmdebstrap \${STAND_IN_VERSION:-1.0}"; exit 0; }
for word; do out=\$word; done
echo "\$*" >"\$out" && echo made >>"$work/made"
STAND_IN
chmod +x "$work/bin/mmdebstrap"
export KARTOTEKA_ROOT_CACHE=$work/roots PATH=$work/bin:$PATH
first=$(root_tarball --variant=buildd trixie)
again=$(root_tarball --variant=buildd trixie)
if [ "$again" != "$first" ] || [ "$(wc -l <"$work/made")" -ne 1 ]; then
  fail "the same root was not kept: $first, then $again"
fi
differs() {
  [ "$2" != "$first" ] || fail "$1 gave the same root, $2"
  echo "$1: $2"
}
differs "other options" "$(root_tarball --variant=apt trixie)"
differs "another suite" "$(root_tarball --variant=buildd bookworm)"
differs "compressed" "$(root_tarball --gzip --variant=buildd trixie)"
differs "another mmdebstrap" "$(STAND_IN_VERSION=2.0 root_tarball --variant=buildd trixie)"
# shellcheck disable=SC2016 # $1 is the inner shell's
differs "two days on" "$(faketime -f +2d bash -c 'source "$1" && root_tarball --variant=buildd trixie' \
  root "$source/tests/checks/helpers/lib.sh")"
[ ! -e "$first" ] || fail "the root of two days before was kept: $first"
