#include "capture_stdout.hpp"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {
void check(bool ok, const char *what) {
  if (!ok) {
    throw std::system_error(errno, std::generic_category(), what);
  }
}
} // namespace

TempFile temp_file() {
  TempFile file(std::tmpfile());
  check(file != nullptr, "tmpfile");
  return file;
}

std::string read_all(std::FILE *file) {
  std::rewind(file);
  std::string text;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    text.append(buffer, n);
  }
  check(std::ferror(file) == 0, "fread");
  return text;
}

std::string capture_stdout(const std::function<void()> &call) {
  const TempFile file = temp_file();
  check(std::fflush(stdout) == 0, "fflush");
  const int saved = dup(STDOUT_FILENO);
  check(saved >= 0, "dup");
  check(dup2(fileno(file.get()), STDOUT_FILENO) >= 0, "dup2");
  call();
  const bool flushed = std::fflush(stdout) == 0;
  // Restore standard output before reporting anything, so that the test's
  // own messages are not lost in the file.
  const bool restored = dup2(saved, STDOUT_FILENO) >= 0;
  close(saved);
  check(restored, "dup2");
  check(flushed, "fflush");
  return read_all(file.get());
}
