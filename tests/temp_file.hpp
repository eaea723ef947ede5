#pragma once

#include <cstdio>
#include <memory>
#include <string>

// Throws std::system_error with errno when ok is false.
void check(bool ok, const char *what);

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
