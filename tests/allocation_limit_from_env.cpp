// Built into the test copy of the program only, which otherwise reads no
// environment: KARTOTEKA_TEST_ALLOCATIONS=N lets N allocations succeed and
// fails every one after them.
#include "failing_new.hpp"

#include <cstdlib>

namespace {
[[maybe_unused]] const bool limit_read = []() noexcept {
  if (const char *n = std::getenv("KARTOTEKA_TEST_ALLOCATIONS")) {
    limit_allocations(std::strtol(n, nullptr, 10));
  }
  return true;
}();
} // namespace
