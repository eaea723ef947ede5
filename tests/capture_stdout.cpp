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

std::string read_all(std::FILE *file) {
  std::rewind(file);
  std::string text;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    text.append(buffer, n);
  }
  return text;
}

std::string capture_stdout(const std::function<void()> &call) {
  std::FILE *file = std::tmpfile();
  check(file != nullptr, "tmpfile");
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  check(saved >= 0, "dup");
  check(dup2(fileno(file), STDOUT_FILENO) >= 0, "dup2");
  call();
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  std::string text = read_all(file);
  std::fclose(file);
  return text;
}
