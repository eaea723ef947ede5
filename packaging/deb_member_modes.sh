#!/bin/sh
# Sets the mode field of every member header of the ar archive DEB to
# 100644, in place. A header is 60 bytes: name (16), time (12), owner (6),
# group (6), mode (8), size (10) and a 2-byte end mark; a member's data
# follows it, padded to an even length.
set -eu
deb=${1:?usage: deb_member_modes.sh DEB}
[ "$(head -c 8 "$deb")" = '!<arch>' ] || {
  echo "deb_member_modes.sh: $deb is not an ar archive" >&2
  exit 1
}
end=$(wc -c <"$deb")
offset=8
while [ "$offset" -lt "$end" ]; do
  size=$(dd if="$deb" bs=1 skip=$((offset + 48)) count=10 2>/dev/null |
    tr -d ' ')
  case $size in
  '' | *[!0-9]*)
    echo "deb_member_modes.sh: no member header at byte $offset" >&2
    exit 1
    ;;
  esac
  printf '100644  ' |
    dd of="$deb" bs=1 seek=$((offset + 40)) conv=notrunc 2>/dev/null
  offset=$((offset + 60 + size + size % 2))
done
