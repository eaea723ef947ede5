# Runs the test program given, with the options after it, with standard
# input closed: the tests must not need it.
"$@" <&-
