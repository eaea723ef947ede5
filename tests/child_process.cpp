/*
 * Appends this process's sanitizer options after the entries given; a name already in the list is
 * not replaced but appears twice.
 */
#include "child_process.hpp"

#include <cstdlib>

std::vector<std::string> child_environment(std::vector<std::string> env) {
  for (const char *name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "MSAN_OPTIONS",
                           "TSAN_OPTIONS", "UBSAN_OPTIONS"}) {
    if (const char *value = std::getenv(name)) {
      env.push_back(std::string(name) + "=" + value);
    }
  }
  return env;
}
