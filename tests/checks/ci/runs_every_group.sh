# CI's script runs every check: what its run of the checks selects, asked
# of this build, is every test but the program's own, which the README's
# test command runs. A stand-in ctest (see ci_with_stand_ins) keeps the
# words CI gives it, and the real one lists what they select here.
needs_root "CI's script runs only as root"
copy=$work/kartoteka
committed_copy "$source" "$copy" check
ci_with_stand_ins "$copy" "exit 0" "printf '%s\\n' \"\$@\" >'$work/words'" >"$work/log" ||
  { cat "$work/log"; fail "CI's script failed with stand-ins that pass"; }
mapfile -t words <"$work/words"
for i in "${!words[@]}"; do
  [ "${words[i]}" != --test-dir ] || words[i + 1]=$build
done
listed() { ctest "$@" -N | sed -n 's/^ *Test *#[0-9]*: //p' | sort; }
listed --test-dir "$build" -LE '^program$' >"$work/expected"
listed "${words[@]}" | diff -u "$work/expected" - ||
  fail "CI's checks (+) are not every test but the program's own (-)"
echo "CI runs all $(wc -l <"$work/expected") checks: ${words[*]}"
