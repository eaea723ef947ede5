#include "failing_new.hpp"

#include <cerrno>
#include <cstdlib>
#include <new>

namespace {
// Allocations left before they fail; negative: no limit. A global, since
// the replaced operator new has nowhere else to keep it.
long allowed = -1; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
} // namespace

void limit_allocations(long n) noexcept { allowed = n; }

void *operator new(std::size_t size) {
  if (allowed == 0) {
    // As a real shortage would: malloc sets ENOMEM before new throws.
    errno = ENOMEM;
    throw std::bad_alloc();
  }
  if (allowed > 0) {
    --allowed;
  }
  // The replacement sits below new, so malloc is what is left; malloc(0)
  // may return null, which new must not.
  // NOLINTNEXTLINE(cppcoreguidelines-no-malloc)
  void *p = std::malloc(size != 0 ? size : 1);
  if (p == nullptr) {
    throw std::bad_alloc();
  }
  return p;
}

// NOLINTBEGIN(cppcoreguidelines-no-malloc): memory from the new above
void operator delete(void *p) noexcept { std::free(p); }

void operator delete(void *p, std::size_t /*size*/) noexcept { std::free(p); }
// NOLINTEND(cppcoreguidelines-no-malloc)
