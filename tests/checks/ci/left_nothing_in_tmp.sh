# After every check that saw a /tmp of its own as root (see
# tests/checks/CMakeLists.txt), nothing is left there but the entries of
# the real /tmp given, which it sees through (see tmp_left).
needs_root "only as root does a check see a /tmp of its own"
tmp_left "$build/tests/checks/slash-tmp" "$@"
