# Follows the README as a new user of the Debian release the variant names
# would, in a clean root of its minbase variant with recommended packages
# off and no package lists, as a container image comes: a copy of the
# source tree, its apt-get lines as they stand, then its run and test
# commands, by in_readme_root.sh; or, with a port named after the release,
# that port's README, by in_port_readme_root.sh: its first block of
# commands, line by line, which must work where the top README's table of
# ports says the release serves the port, and elsewhere stop at a line
# that says why. The root comes from mmdebstrap's default mirror, kept
# with what the port's apt-get lines install (see root_tarball), and is
# removed when done.
needs_root "mmdebstrap makes a root and mounts in it"
needs mmdebstrap
release=$1 port=${2:-}
# shellcheck source=tests/readme.sh
source "$source/tests/readme.sh"
copy_source "$source" "$work/in/kartoteka"
cp "$source/tests/checks/helpers/"{in_readme_root,in_port_readme_root,lib}.sh "$work/in/"
root=(--variant=minbase --aptopt='APT::Install-Recommends "false"'
  --aptopt='APT::Get::Assume-Yes "true"')
script=(in_readme_root.sh)
if [ -n "$port" ]; then
  readme=ports/$port/README.md
  [ -f "$source/$readme" ] || fail "there is no $readme"
  commands=$(readme_block "$source/$readme" 1)
  # What its apt-get lines install, in the kept root already, and the
  # other architectures they need dpkg to know.
  packages=$(sed -n 's/^apt-get install \([^#]*\).*/\1/p' <<<"$commands" | xargs)
  foreign=$(sed -n 's/^dpkg --add-architecture \([a-z0-9]*\).*/\1/p' <<<"$commands")
  [ -z "$packages" ] || root+=("--include=${packages// /,}")
  [ -z "$foreign" ] || root+=("--architectures=amd64,$foreign")
  # The releases the top README's table of ports says it serves.
  case $release in
  bookworm) number=12 ;;
  trixie) number=13 ;;
  *) fail "no Debian release number for $release" ;;
  esac
  served=no
  # shellcheck disable=SC2016 # the backquotes are the README's own
  sed -n "s/^| \[\`ports\/$port\`\].* | \([0-9, ]*\) |$/\1/p" "$source/README.md" |
    tr -s ', ' '\n' | grep -qx "$number" && served=yes
  script=(in_port_readme_root.sh "$readme" "$served")
fi
in_clean_root "$work/in" "" "${root[@]}" "$release" -- "${script[@]}"
echo "the commands of ${readme:-the README} work as it says in a clean $release root"
