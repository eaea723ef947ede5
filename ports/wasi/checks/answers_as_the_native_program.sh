# Runs the WebAssembly module that Build.Workflow.wasi built through the
# build's emulator (Node's WASI) and this build's program, given, side by
# side, on each command line and output of a table: each must write the same
# bytes on standard output and error, and end with the same status.
native=${1:?usage: Wasi.AnswersAsTheNativeProgram PROGRAM}
module=$build/tests/checks/Build.Workflow.wasi/src/build/wasi
IFS=';' read -ra wasi <<<"$(build_value "$module" CMAKE_CROSSCOMPILING_EMULATOR)"
wasi+=("$module/kartoteka.wasm")
out=$work/out
mkdir "$out"
# Runs COMMAND with its output on TARGET (a file of its own or
# /dev/full), and keeps what it wrote and its status under NAME.
outcome() {
  local name=$1 target=$2 status=0
  shift 2
  [ "$target" != file ] || target=$out/$name.out
  "$@" </dev/null >"$target" 2>"$out/$name.err" || status=$?
  echo "$status" >"$out/$name.status"
  [ -e "$out/$name.out" ] || : >"$out/$name.out"
}
# case: output; command line
while IFS=';' read -r case target words; do
  read -ra words <<<"$words"
  outcome native "$target" "$native" "${words[@]}"
  outcome wasi "$target" "${wasi[@]}" "${words[@]}"
  for part in "standard output:out" "standard error:err" "exit status:status"; do
    cmp -s "$out/native.${part#*:}" "$out/wasi.${part#*:}" || {
      diff -u --label native --label wasi "$out/native.${part#*:}" "$out/wasi.${part#*:}" || true
      fail "$case: the module's ${part%:*} differs from the native program's"
    }
  done
  echo "$case: as the native program, status $(cat "$out/native.status")"
  rm -f "$out"/*
done <<'CASES'
the nine lines;file;
help;file;--help
version;file;--version
an option not whole, ignored;file;--hel
other arguments, ignored;file;--help -v soubor.txt
a failed write;/dev/full;
the help on a full device;/dev/full;--help
CASES
