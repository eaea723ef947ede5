#include "capture_stdout.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

void check(bool ok, const char *what) {
  if (!ok) {
    throw std::system_error(errno, std::generic_category(), what);
  }
}

namespace {
// Closes fd and leaves errno as it was, for the check of the call that
// failed before.
void close_keeping_errno(int fd) {
  const int error = errno;
  close(fd);
  errno = error;
}
} // namespace

int above_standard(int fd) {
  check(fd >= 0, "open");
  if (fd > STDERR_FILENO) {
    return fd;
  }
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  close_keeping_errno(fd);
  check(moved >= 0, "fcntl");
  return moved;
}

TempFile temp_file() {
  TempFile file(std::tmpfile());
  check(file != nullptr, "tmpfile");
  if (fileno(file.get()) > STDERR_FILENO) {
    return file;
  }
  const int fd = above_standard(dup(fileno(file.get())));
  TempFile moved(fdopen(fd, "w+"));
  if (moved == nullptr) {
    close_keeping_errno(fd);
    check(false, "fdopen");
  }
  return moved;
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

namespace {
// Descriptor 1 goes to a file while this lives. restore() puts the old one
// back and reports what failed; if it never ran, the destructor puts it back
// quietly, so that a call that throws cannot leave the output redirected.
class StdoutTo {
public:
  explicit StdoutTo(std::FILE *file)
      : saved_(above_standard(dup(STDOUT_FILENO))) {
    if (std::fflush(stdout) != 0 || dup2(fileno(file), STDOUT_FILENO) < 0) {
      close_keeping_errno(saved_);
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
  call();
  to_file.restore();
  return read_all(file.get());
}
