# The one test where the tests could not be built: it fails and says why
# (WHY), so that the test command never passes with nothing tested.
message(FATAL_ERROR "${WHY}")
