#include "failing_malloc.hpp"

#include <cerrno>
#include <cstddef>

namespace {
// Allocations left before they fail; negative: no limit. A global, since
// the wrapped malloc has nowhere else to keep it.
long allowed = -1; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
} // namespace

void limit_allocations(long n) noexcept { allowed = n; }

// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp):
// the names the linker gives a wrapped function and the wrapper
extern "C" void *__real_malloc(std::size_t size);

extern "C" void *__wrap_malloc(std::size_t size) {
  if (allowed == 0) {
    errno = ENOMEM;
    return nullptr;
  }
  if (allowed > 0) {
    --allowed;
  }
  return __real_malloc(size);
}
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
