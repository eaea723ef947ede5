#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

struct CloseFile {
  void operator()(std::FILE *file) const {
    // Only read back or discarded: a failed close loses nothing.
    (void)std::fclose(file);
  }
};
using TempFile = std::unique_ptr<std::FILE, CloseFile>;

// An anonymous temporary file, removed when closed; throws if none can be
// made.
TempFile temp_file();

// Everything written to file, from its start.
std::string read_all(std::FILE *file);

// Runs call with file descriptor 1 sent to a temporary file and returns
// what it wrote to standard output.
std::string capture_stdout(const std::function<void()> &call);
