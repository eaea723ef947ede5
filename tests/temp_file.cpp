#include "temp_file.hpp"

#include <cerrno>
#include <system_error>

void check(bool ok, const char *what) {
  if (!ok) {
    throw std::system_error(errno, std::generic_category(), what);
  }
}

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
