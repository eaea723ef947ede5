# After every check that saw a /tmp of its own as root (see
# tests/checks/CMakeLists.txt), nothing is left there but the entries of
# the real /tmp that the source and the build are in, which it sees
# through (see tmp_left).
needs_root "only as root does a check see a /tmp of its own"
mapfile -t kept < <(kept_in_tmp)
tmp_left "$build/tests/checks/slash-tmp" "${kept[@]}"
