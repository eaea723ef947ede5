#include "child_process.hpp"

#include "capture_stdout.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <system_error>

namespace {
// The null-terminated array of pointers that posix_spawn takes; the strings
// must outlive it.
std::vector<char *> pointers(std::vector<std::string> &strings) {
  std::vector<char *> result;
  for (std::string &s : strings) {
    result.push_back(s.data());
  }
  result.push_back(nullptr);
  return result;
}
} // namespace

Outcome run_program(const std::string &path, std::vector<std::string> args,
                    std::vector<std::string> env, Output output) {
  std::FILE *out = std::tmpfile();
  std::FILE *err = std::tmpfile();
  if (out == nullptr || err == nullptr) {
    throw std::runtime_error("cannot create the child's output files");
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null",
                                   O_RDONLY, 0);
  switch (output) {
  case Output::File:
    posix_spawn_file_actions_adddup2(&actions, fileno(out), STDOUT_FILENO);
    break;
  case Output::DevFull:
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full",
                                     O_WRONLY, 0);
    break;
  case Output::Closed:
    posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    break;
  }
  posix_spawn_file_actions_adddup2(&actions, fileno(err), STDERR_FILENO);

  args.insert(args.begin(), path);
  const std::vector<char *> argv = pointers(args);
  const std::vector<char *> envp = pointers(env);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr,
                                  argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    std::fclose(out);
    std::fclose(err);
    throw std::system_error(spawned, std::generic_category(), path);
  }

  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  Outcome outcome{WIFEXITED(wstatus) ? WEXITSTATUS(wstatus)
                                     : 128 + WTERMSIG(wstatus),
                  read_all(out), read_all(err)};
  std::fclose(out);
  std::fclose(err);
  return outcome;
}
