# A port is a folder: in a checkout of the source of its own, with a commit
# that deletes the folder of the port the variant names and every line
# elsewhere that names that folder's path, the rest configures with the
# checks, builds, passes the README's test command, registers no test of
# that port, and passes the checks that hold the tree together.
port=$1
# shellcheck source=tests/readme.sh
source "$source/tests/readme.sh"
tree=$work/src/kartoteka
committed_copy "$source" "$tree" check
cd "$tree"
[ -d "ports/$port" ] || fail "there is no port $port"
git rm -r -q "ports/$port"
git grep -lF "ports/$port" | while read -r file; do
  sed -i "\\|ports/$port|d" "$file"
done
git -c user.name=check -c user.email=check@localhost commit -q -a -m "Remove the port $port"
left=$(git grep -lF "ports/$port" || true)
[ -z "$left" ] || fail "these still name ports/$port: $left"
bash -c "$(readme_command test README.md)" >"$work/test.log" 2>&1 || {
  cat "$work/test.log"
  fail "the README's test command failed without the port $port"
}
cmake -B build -DKARTOTEKA_CHECKS=ON >/dev/null
ctest --test-dir build -N -V >"$work/registered"
! grep -E "^ *Test +#[0-9]+: ${port^}\.|/ports/$port/" "$work/registered" ||
  fail "tests of the port $port are still registered"
ctest --test-dir build -R '^(Ci\.EveryTestIsLabelledAndNamed|Release\.FactsAgree|Lint\.CmakeWarnings)$' \
  --output-on-failure --no-tests=error
echo "without ports/$port, the rest builds, tests and holds together"
