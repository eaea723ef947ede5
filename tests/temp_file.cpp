#include "temp_file.hpp"

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

void check(bool ok, const char *what) {
  if (!ok) {
    throw std::system_error(errno, std::generic_category(), what);
  }
}

TempFile temp_file() {
#ifdef _WIN32
  // Windows' tmpfile makes its files in the drive's root under names that
  // tests run side by side may both choose: one of the system's temporary
  // folder, unique, removed when closed ("D").
  char folder[MAX_PATH + 1];
  char name[MAX_PATH + 1];
  if (GetTempPathA(sizeof folder, folder) == 0 ||
      GetTempFileNameA(folder, "kar", 0, name) == 0) {
    throw std::system_error(static_cast<int>(GetLastError()),
                            std::system_category(), "GetTempFileName");
  }
  TempFile file(std::fopen(name, "w+bD"));
  check(file != nullptr, name);
#else
  TempFile file(std::tmpfile());
  check(file != nullptr, "tmpfile");
#endif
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
