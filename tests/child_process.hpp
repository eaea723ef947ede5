#pragma once

#include <string>
#include <vector>

// Where the child's standard output goes.
enum class Output { File, DevFull, Closed };

struct Outcome {
  int status; // exit status, or 128 + signal number when killed
  std::string out;
  std::string err;
};

// Runs path with the arguments and exactly the environment given, standard
// input from /dev/null, and collects what it writes.
Outcome run_program(const std::string &path, std::vector<std::string> args,
                    std::vector<std::string> env, Output output);
