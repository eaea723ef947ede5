#include "child_process.hpp"

#include "build_paths.hpp"
#include "temp_file.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace {
// The null-terminated array of pointers that posix_spawn takes; the strings
// must outlive it.
std::vector<char *> pointers(std::vector<std::string> &strings) {
  std::vector<char *> result(strings.size() + 1, nullptr);
  std::transform(strings.begin(), strings.end(), result.begin(),
                 [](std::string &s) { return s.data(); });
  return result;
}

// The posix_spawn family and ptsname_r return an error number instead of
// setting errno.
void check_returned(int error, const char *what) {
  if (error != 0) {
    throw std::system_error(error, std::generic_category(), what);
  }
}

// An open descriptor, closed when this goes; -1 for none.
class Descriptor {
public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) {
      close(fd_);
    }
  }
  Descriptor(const Descriptor &) = delete;
  Descriptor &operator=(const Descriptor &) = delete;
  Descriptor(Descriptor &&) = delete;
  Descriptor &operator=(Descriptor &&) = delete;
  [[nodiscard]] int get() const { return fd_; }

private:
  int fd_;
};

// The terminal side of a pseudo-terminal whose other side is already
// closed. The terminal has hung up: every write to it fails with EIO, yet
// it still looks like a terminal, so standard output on it is line-buffered.
int hung_up_terminal() {
  const Descriptor master(posix_openpt(O_RDWR | O_NOCTTY));
  check(master.get() >= 0, "posix_openpt");
  check(grantpt(master.get()) == 0, "grantpt");
  check(unlockpt(master.get()) == 0, "unlockpt");
  char name[64];
  check_returned(ptsname_r(master.get(), name, sizeof name), "ptsname_r");
  const int terminal = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  check(terminal >= 0, name);
  return terminal;
}

// Fills the pipe whose writing end, which does not block, is fd: every
// write after it fails with EAGAIN while the pipe is not read.
void fill(int fd) {
  const std::array<char, 4096> block{};
  while (write(fd, block.data(), block.size()) > 0) {
  }
  while (write(fd, block.data(), 1) > 0) {
  }
  check(errno == EAGAIN, "filling a pipe");
}

// What the child does to its descriptors before it starts; each step that
// cannot be recorded throws.
class FileActions {
public:
  FileActions() {
    check_returned(posix_spawn_file_actions_init(&actions_), "file actions");
  }
  ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
  FileActions(const FileActions &) = delete;
  FileActions &operator=(const FileActions &) = delete;
  FileActions(FileActions &&) = delete;
  FileActions &operator=(FileActions &&) = delete;

  void open(int fd, const char *path, int flags) {
    check_returned(
        posix_spawn_file_actions_addopen(&actions_, fd, path, flags, 0), path);
  }
  void dup2(int from, int fd) {
    check_returned(posix_spawn_file_actions_adddup2(&actions_, from, fd),
                   "dup2");
  }
  void close(int fd) {
    check_returned(posix_spawn_file_actions_addclose(&actions_, fd), "close");
  }
  [[nodiscard]] const posix_spawn_file_actions_t *get() const {
    return &actions_;
  }

private:
  posix_spawn_file_actions_t actions_{};
};
} // namespace

std::string unavailable(Output output) {
  if ((output == Output::DevFull || output == Output::DevFullWithErr) &&
      access("/dev/full", W_OK) != 0) {
    return std::string("/dev/full: ") + std::strerror(errno);
  }
  if (output == Output::HungUpTerminal) {
    const Descriptor master(posix_openpt(O_RDWR | O_NOCTTY));
    if (master.get() < 0) {
      return std::string("no pseudo-terminal: ") + std::strerror(errno);
    }
  }
  return "";
}

Outcome run_program(const std::string &path, std::vector<std::string> args,
                    std::vector<std::string> env, Output output) {
  const TempFile out = temp_file();
  const TempFile err = temp_file();
  const int out_fd = fileno(out.get());
  // Hung up before the child starts, so its very first line fails.
  const Descriptor terminal(
      output == Output::HungUpTerminal ? hung_up_terminal() : -1);
  // Full before the child starts, and read by no one until it has ended.
  std::array<int, 2> ends{-1, -1};
  if (output == Output::FullPipe) {
    check(pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) == 0, "pipe2");
  }
  const Descriptor reader(ends[0]);
  const Descriptor writer(ends[1]);
  if (output == Output::FullPipe) {
    fill(writer.get());
  }

  FileActions actions;
  actions.open(STDIN_FILENO, "/dev/null", O_RDONLY);
  actions.dup2(fileno(err.get()), STDERR_FILENO);
  switch (output) {
  case Output::File:
    actions.dup2(out_fd, STDOUT_FILENO);
    break;
  case Output::SharedWithErr:
    actions.dup2(out_fd, STDOUT_FILENO);
    actions.dup2(out_fd, STDERR_FILENO);
    break;
  case Output::DevFull:
    actions.open(STDOUT_FILENO, "/dev/full", O_WRONLY);
    break;
  case Output::DevFullWithErr:
    actions.open(STDOUT_FILENO, "/dev/full", O_WRONLY);
    actions.dup2(STDOUT_FILENO, STDERR_FILENO);
    break;
  case Output::Closed:
    actions.close(STDOUT_FILENO);
    break;
  case Output::HungUpTerminal:
    actions.dup2(terminal.get(), STDOUT_FILENO);
    break;
  case Output::FullPipe:
    actions.dup2(writer.get(), STDOUT_FILENO);
    break;
  }

  // Through the emulator the build was given, if any, which posix_spawnp
  // finds on this process's PATH; a path with a slash it takes as it is.
  args.insert(args.begin(), path);
  const std::vector<std::string> emulator = emulator_words();
  args.insert(args.begin(), emulator.begin(), emulator.end());
  const std::vector<char *> argv = pointers(args);
  env = child_environment(std::move(env));
  const std::vector<char *> envp = pointers(env);
  pid_t pid = 0;
  check_returned(posix_spawnp(&pid, argv.front(), actions.get(), nullptr,
                              argv.data(), envp.data()),
                 argv.front());

  int wstatus = 0;
  if (waitpid(pid, &wstatus, 0) != pid) {
    throw std::system_error(errno, std::generic_category(), "waitpid");
  }
  return {WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus),
          read_all(out.get()), read_all(err.get())};
}
