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

// Throws std::system_error with errno when ok is false.
void check(bool ok, const char *what);

// fd itself when it is above the standard descriptors, else a close-on-exec
// copy above them, with fd closed. A helper that opens something while a
// standard descriptor is closed would otherwise get that number and be
// mistaken for it.
int above_standard(int fd);

// An anonymous temporary file on a descriptor above the standard ones,
// removed when closed; throws if none can be made.
TempFile temp_file();

// Everything written to file, from its start.
std::string read_all(std::FILE *file);

// Runs call with file descriptor 1 sent to a temporary file and returns
// what it wrote to standard output. Descriptor 1 is restored however call
// ends.
std::string capture_stdout(const std::function<void()> &call);
