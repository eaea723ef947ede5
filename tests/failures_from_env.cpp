// Built into the test copy of the program only, which otherwise reads no
// environment:
//   KARTOTEKA_TEST_ALLOCATIONS=N  lets N allocations succeed and fails every
//                                 one after them;
//   KARTOTEKA_TEST_CLOSE_ERROR=E  makes closing standard output fail with
//                                 errno E once the stream is closed, as a
//                                 file system that reports a lost write only
//                                 at close would;
//   KARTOTEKA_TEST_UNBUFFERED=1   leaves standard output unbuffered, as
//                                 if the program had no buffer of its own,
//                                 so that every line is a write of its own
//                                 and a failed one is past by the close.
// The copy is linked with --wrap=fclose and --wrap=setvbuf, so the
// program's fclose and setvbuf come here.
#include "failing_malloc.hpp"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace {
[[maybe_unused]] const bool limit_read = []() noexcept {
  if (const char *n = std::getenv("KARTOTEKA_TEST_ALLOCATIONS")) {
    limit_allocations(std::strtol(n, nullptr, 10));
  }
  return true;
}();
} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp):
// the names the linker gives a wrapped function and the wrapper
extern "C" int __real_fclose(std::FILE *file);
extern "C" int __real_setvbuf(std::FILE *file, char *buffer, int mode,
                              std::size_t size);

extern "C" int __wrap_fclose(std::FILE *file) {
  const int result = __real_fclose(file);
  const char *error = std::getenv("KARTOTEKA_TEST_CLOSE_ERROR");
  if (file == stdout && error != nullptr) {
    errno = static_cast<int>(std::strtol(error, nullptr, 10));
    return EOF;
  }
  return result;
}

extern "C" int __wrap_setvbuf(std::FILE *file, char *buffer, int mode,
                              std::size_t size) {
  if (file == stdout && std::getenv("KARTOTEKA_TEST_UNBUFFERED") != nullptr) {
    return __real_setvbuf(file, nullptr, _IONBF, 0);
  }
  return __real_setvbuf(file, buffer, mode, size);
}
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
