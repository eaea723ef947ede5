#pragma once

#include <functional>
#include <string>

// Runs call with file descriptor 1 sent to a temporary file and returns
// what it wrote to standard output. Descriptor 1 is restored however call
// ends.
std::string capture_stdout(const std::function<void()> &call);
