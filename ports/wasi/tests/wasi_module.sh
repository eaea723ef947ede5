#!/usr/bin/env bash
# Checks from the file alone that the WebAssembly module MODULE imports
# nothing but WASI's calls (wasi_snapshot_preview1), so that any WASI
# run-time, a browser's shim included, can run it, and that stripped by
# STRIP, as the web page's archive holds it, it is at most 32 KiB.
# Exits 77 (skipped) where wasm-objdump (Debian's wabt) is not installed.
set -euo pipefail
usage="usage: wasi_module.sh MODULE STRIP"
module=${1:?$usage}
strip=${2:?$usage}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../../../tests/checks/helpers/lib.sh"
fail() {
  echo "$module: $*"
  exit 1
}
needs wasm-objdump:wabt
imports=$(wasm-objdump -x -j Import "$module" | sed -n 's/.* <- //p')
[ -n "$imports" ] || fail "imports nothing, not even a way to write"
others=$(grep -v '^wasi_snapshot_preview1\.' <<<"$imports" || true)
[ -z "$others" ] || fail "imports more than WASI: $others"
stripped=$(mktemp)
trap 'rm -f "$stripped"' EXIT
"$strip" -o "$stripped" "$module"
# A strip that wrote nothing, or no module, must not pass for a small one.
wasm-objdump -h "$stripped" >/dev/null || fail "stripped by $strip, is not a module"
size=$(stat -c %s "$stripped")
[ "$size" -le 32768 ] || fail "is $size bytes stripped, over 32 KiB"
echo "imports $(wc -l <<<"$imports") calls, all WASI's; $size bytes stripped"
