#include "child_process.hpp"

#include "capture_stdout.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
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

// The posix_spawn family returns an error number instead of setting errno.
void check_spawn(int error, const char *what) {
  if (error != 0) {
    throw std::system_error(error, std::generic_category(), what);
  }
}

// What the child does to its descriptors before it starts; each step that
// cannot be recorded throws.
class FileActions {
public:
  FileActions() {
    check_spawn(posix_spawn_file_actions_init(&actions_), "file actions");
  }
  ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
  FileActions(const FileActions &) = delete;
  FileActions &operator=(const FileActions &) = delete;
  FileActions(FileActions &&) = delete;
  FileActions &operator=(FileActions &&) = delete;

  void open(int fd, const char *path, int flags) {
    check_spawn(posix_spawn_file_actions_addopen(&actions_, fd, path, flags, 0),
                path);
  }
  void dup2(std::FILE *file, int fd) {
    check_spawn(posix_spawn_file_actions_adddup2(&actions_, fileno(file), fd),
                "dup2");
  }
  void close(int fd) {
    check_spawn(posix_spawn_file_actions_addclose(&actions_, fd), "close");
  }
  [[nodiscard]] const posix_spawn_file_actions_t *get() const {
    return &actions_;
  }

private:
  posix_spawn_file_actions_t actions_{};
};
} // namespace

Outcome run_program(const std::string &path, std::vector<std::string> args,
                    std::vector<std::string> env, Output output) {
  const TempFile out = temp_file();
  const TempFile err = temp_file();

  FileActions actions;
  actions.open(STDIN_FILENO, "/dev/null", O_RDONLY);
  switch (output) {
  case Output::File:
    actions.dup2(out.get(), STDOUT_FILENO);
    break;
  case Output::DevFull:
    actions.open(STDOUT_FILENO, "/dev/full", O_WRONLY);
    break;
  case Output::Closed:
    actions.close(STDOUT_FILENO);
    break;
  }
  actions.dup2(err.get(), STDERR_FILENO);

  args.insert(args.begin(), path);
  const std::vector<char *> argv = pointers(args);
  const std::vector<char *> envp = pointers(env);
  pid_t pid = 0;
  check_spawn(posix_spawn(&pid, path.c_str(), actions.get(), nullptr,
                          argv.data(), envp.data()),
              path.c_str());

  int wstatus = 0;
  if (waitpid(pid, &wstatus, 0) != pid) {
    throw std::system_error(errno, std::generic_category(), "waitpid");
  }
  return {WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus),
          read_all(out.get()), read_all(err.get())};
}
