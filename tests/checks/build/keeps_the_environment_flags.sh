# Configured with the variant's preset (for default, with none and no
# build type) under a packager's CFLAGS and CXXFLAGS (a port may compile
# C too), every compile command keeps each
# of those flags, and with no build type the packager's -O2 is the level
# that counts, the last -O; and the program builds with them. Skipped
# where the preset's compiler is not installed.
preset=$1
[ "$preset" != default ] || preset=
flags=(-g -O2 -fstack-protector-strong -Wformat -Werror=format-security)
if ! CFLAGS="${flags[*]}" CXXFLAGS="${flags[*]}" cmake -S "$source" ${preset:+--preset "$preset"} \
  -B "$work/build" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$work/log" 2>&1; then
  cat "$work/log"
  if grep -q 'is not a full path and was not found in the PATH' "$work/log"; then
    skip "needs the compiler of the preset $1, which is not installed"
  fi
  fail "configure failed"
fi
compile_commands "$work/build" >"$work/commands"
while read -r command; do
  read -ra words <<<"$command"
  for flag in "${flags[@]}"; do
    [[ " ${words[*]} " == *" $flag "* ]] ||
      fail "compiled without the packager's $flag: $command"
  done
  level=$(printf '%s\n' "${words[@]}" | grep '^-O' | tail -n 1)
  [ -n "$preset" ] || [ "$level" = -O2 ] ||
    fail "compiled at $level, not at the packager's -O2: $command"
done <"$work/commands"
echo "$(wc -l <"$work/commands") compile commands, each with the packager's flags"
cmake --build "$work/build" --target kartoteka
