#pragma once

#include <string>
#include <vector>

// Where the child's standard output goes.
enum class Output {
  File,           // a file of its own
  SharedWithErr,  // the same file as standard error, as with >log 2>&1
  DevFull,        // /dev/full: every write fails with ENOSPC
  DevFullWithErr, // /dev/full for standard error too
  Closed,         // no descriptor 1 at all
  HungUpTerminal, // a terminal whose other side has gone
  FullPipe,       // a pipe that is full and does not block: EAGAIN
};

struct Outcome {
  int status; // exit status, or 128 + signal number when killed
  std::string out;
  std::string err;
};

// Why output cannot be set up here, where it needs what only some systems
// have (/dev/full, pseudo-terminals, pipes that do not block); empty when it
// can.
std::string unavailable(Output output);

// The environment a child gets: env, then each sanitizer variable that is
// set here, so that a sanitizer build's options reach the programs it runs.
std::vector<std::string> child_environment(std::vector<std::string> env);

// Runs path, through the build's emulator where it has one, with the
// arguments and the environment given (see
// child_environment), standard input from /dev/null, and collects what it
// writes.
Outcome run_program(const std::string &path, std::vector<std::string> args,
                    std::vector<std::string> env, Output output);
