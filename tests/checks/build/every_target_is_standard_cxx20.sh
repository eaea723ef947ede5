# Every compile command of a new configuration compiles as standard C++20:
# one -std=c++20 and no other -std.
cmake -S "$source" -B "$work/build" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
compile_commands "$work/build" >"$work/commands"
while read -r command; do
  read -ra words <<<"$command"
  standards=$(printf '%s\n' "${words[@]}" | grep '^-std=' | tr '\n' ' ')
  [ "$standards" = "-std=c++20 " ] ||
    fail "compiled with '$standards', not -std=c++20 alone: $command"
done <"$work/commands"
echo "$(wc -l <"$work/commands") compile commands, each -std=c++20 alone"
