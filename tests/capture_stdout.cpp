#include "capture_stdout.hpp"

#include "temp_file.hpp"

#include <unistd.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <cerrno>
#include <cstdio>

namespace {
// Descriptor 1 goes to a file while this lives. restore() puts the old one
// back and reports what failed; if it never ran, the destructor puts it back
// quietly, so that a call that throws cannot leave the output redirected.
class StdoutTo {
public:
  explicit StdoutTo(std::FILE *file) : saved_(dup(STDOUT_FILENO)) {
    check(saved_ >= 0, "dup");
    if (std::fflush(stdout) != 0 || dup2(fileno(file), STDOUT_FILENO) < 0) {
      const int error = errno;
      close(saved_);
      errno = error;
      check(false, "redirect");
    }
  }
  ~StdoutTo() {
    if (saved_ >= 0) {
      (void)std::fflush(stdout);
      (void)dup2(saved_, STDOUT_FILENO);
      close(saved_);
    }
  }
  StdoutTo(const StdoutTo &) = delete;
  StdoutTo &operator=(const StdoutTo &) = delete;
  StdoutTo(StdoutTo &&) = delete;
  StdoutTo &operator=(StdoutTo &&) = delete;

  void restore() {
    const bool flushed = std::fflush(stdout) == 0;
    const int flush_error = errno;
    const bool restored = dup2(saved_, STDOUT_FILENO) >= 0;
    const int restore_error = errno;
    close(saved_);
    saved_ = -1;
    errno = restore_error;
    check(restored, "dup2");
    errno = flush_error;
    check(flushed, "fflush");
  }

private:
  int saved_;
};
} // namespace

std::string capture_stdout(const std::function<void()> &call) {
  const TempFile file = temp_file();
  StdoutTo to_file(file.get());
#ifdef _WIN32
  // The text as the call writes it: Windows' C run-time would write each
  // line end as CR LF, which the tests of the whole program look for.
  const int mode = _setmode(STDOUT_FILENO, _O_BINARY);
  call();
  (void)std::fflush(stdout);
  (void)_setmode(STDOUT_FILENO, mode);
#else
  call();
#endif
  to_file.restore();
  return read_all(file.get());
}
