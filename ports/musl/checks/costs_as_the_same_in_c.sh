# One run of the program on musl that Musl.ReadmeCommandsWorkAsWritten
# built, against one of the default build's program GLIBC (a static PIE on
# glibc) and one of the same register written in C and linked as the
# program on musl is, counted side by side by callgrind under env -i: at
# most 0.6 of the first, and 1.02 of the second.
needs valgrind
glibc=${1:?usage: costs_as_the_same_in_c.sh GLIBC}
built=$build/tests/checks/Musl.ReadmeCommandsWorkAsWritten/src/kartoteka/build/musl
instructions() {
  env -i valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' | grep . ||
    fail "callgrind counted no instructions for $1"
}
for program in "$built/kartoteka" "$built/tests/kartoteka_register_in_c"; do
  cmp <(env -i "$program") <(env -i "$glibc") || fail "$program writes other lines"
done
musl=$(instructions "$built/kartoteka")
c=$(instructions "$built/tests/kartoteka_register_in_c")
default=$(instructions "$glibc")
awk -v m="$musl" -v c="$c" -v d="$default" 'BEGIN {
  printf "instructions: on musl %d, the default build %d (%.3f), the same in C on musl %d (%.3f)\n",
         m, d, m / d, c, m / c
  exit !(m / d <= 0.6 && m / c <= 1.02)
}'
