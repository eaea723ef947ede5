// Where this build made the programs the tests start, the words of the
// emulator that runs them, if any, and the project's version, which
// --version must give: configure writes their values for each
// configuration (build_paths.cpp in the build folder).
#pragma once

#include <string>
#include <vector>

const char *kartoteka_path();
const char *kartoteka_failing_path();
const char *kartoteka_no_memory_path();
const char *kartoteka_library_probe_path();
const char *test_locales();
std::vector<std::string> emulator_words();
const char *project_version();
