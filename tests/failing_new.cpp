#include "failing_new.hpp"

#include <cstdlib>
#include <new>

namespace {
long allowed = -1; // allocations left before they fail; negative: no limit
} // namespace

void limit_allocations(long n) { allowed = n; }

void *operator new(std::size_t size) {
  if (allowed == 0) {
    throw std::bad_alloc();
  }
  if (allowed > 0) {
    --allowed;
  }
  // malloc(0) may return null, which new must not.
  void *p = std::malloc(size != 0 ? size : 1);
  if (p == nullptr) {
    throw std::bad_alloc();
  }
  return p;
}

void operator delete(void *p) noexcept { std::free(p); }

void operator delete(void *p, std::size_t /*size*/) noexcept { std::free(p); }
