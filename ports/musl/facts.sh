# shellcheck shell=bash disable=SC2154 # the variables are release_agrees.sh's
# What tests/release_agrees.sh holds the musl port's files to: the list
# packages here names musl-dev for targets of cmake/DebianTargets.cmake
# alone, and those it leaves out are the ones this port's README says
# keep glibc ("all but `riscv64`").
port=ports/musl
named=$(sed -n 's/^musl-dev:\([a-z0-9]*\)$/\1/p' "$source/$port/packages" | sort)
targets=$(in_table | cut -d ' ' -f 1 | sort)
others=$(comm -23 <(echo "$named") <(echo "$targets") | xargs)
[ -z "$others" ] || differs "$port/packages names musl-dev for $others, not targets"
left=$(comm -13 <(echo "$named") <(echo "$targets") | xargs)
# shellcheck disable=SC2016 # the backquotes are the README's own
said=$(tr '\n' ' ' <"$source/$port/README.md" | grep -o 'all but [`a-z0-9, and]*' |
  grep -o '`[a-z0-9]*`' | tr -d '`' | xargs)
[ "$left" = "$said" ] ||
  differs "$port/README.md says all targets but '$said' link with musl; $port/packages leaves out '$left'"
