// Before any test runs, every closed standard descriptor is opened on
// /dev/null. Run with one of them closed (as CI does with standard input),
// the tests' own files would otherwise get its number, and a temporary file
// on descriptor 0 or 1 would be mistaken for standard input or output.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {
[[maybe_unused]] const bool standard_descriptors_open = []() noexcept {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) {
      continue;
    }
    // open gives the lowest free number, which is fd itself.
    if (open("/dev/null", O_RDWR) != fd) {
      std::perror("kartoteka_tests: /dev/null");
      std::abort();
    }
  }
  return true;
}();
} // namespace
