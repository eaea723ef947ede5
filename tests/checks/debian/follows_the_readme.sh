# Follows the README as a new user of the Debian release the variant names
# would, in a clean root of its minbase variant with recommended packages
# off and no package lists, as a container image comes: a copy of the
# source tree, its apt-get lines as they stand, then its run and test
# commands, by in_readme_root.sh. The root comes from mmdebstrap's default
# mirror and is removed when done.
needs_root "mmdebstrap makes a root and mounts in it"
needs mmdebstrap
copy_source "$source" "$work/in/kartoteka"
cp "$source/tests/checks/helpers/"{in_readme_root,lib}.sh "$work/in/"
in_clean_root "$work/in" "" --variant=minbase \
  --aptopt='APT::Install-Recommends "false"' \
  --aptopt='APT::Get::Assume-Yes "true"' "$1" -- in_readme_root.sh
echo "the README's apt-get lines, run and test commands work in a clean $1 root"
