#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Everything written to file, from its start.
std::string read_all(std::FILE *file);

// Runs call with file descriptor 1 sent to a temporary file and returns
// what it wrote to standard output.
std::string capture_stdout(const std::function<void()> &call);
