// The C library's allocator replaced by one that has no memory, for a copy
// of the program in which every allocation of the process fails from the
// first, the C++ run-time's own at start-up included. A program's own
// malloc takes the place of the C library's for every caller; linked
// statically, the library's is not linked in at all, which is why every
// function of the family is here.
//
// The one exception is a static program's C library, whose start-up ends
// the process before main when it gets no memory: with
// KARTOTEKA_STATIC_START_UP, what it asks for before the program's own
// start-up comes from a small store of its own.
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <malloc.h>

namespace {
void *refuse() noexcept {
  errno = ENOMEM;
  return nullptr;
}

#ifdef KARTOTEKA_STATIC_START_UP
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
bool started = false;
alignas(std::max_align_t) char store[4096];
std::size_t used = 0;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

// Runs after the C library's start-up and before every constructor of the
// program's, the C++ run-time's included.
[[gnu::constructor(101)]] void start() { started = true; }

// Memory from the store, zero and never handed out twice, until start.
void *take(std::size_t size) noexcept {
  constexpr std::size_t align = alignof(std::max_align_t);
  if (started || size > sizeof store - used) {
    return refuse();
  }
  void *memory = &store[used];
  used += (size + align - 1) / align * align;
  return memory;
}
#else
void *take(std::size_t /*size*/) noexcept { return refuse(); }
#endif
} // namespace

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {
void *malloc(std::size_t size) noexcept { return take(size); }
void *calloc(std::size_t count, std::size_t size) noexcept {
  return size != 0 && count > static_cast<std::size_t>(-1) / size
             ? refuse()
             : take(count * size);
}
void *realloc(void * /*old*/, std::size_t /*size*/) noexcept {
  return refuse();
}
void *reallocarray(void * /*old*/, std::size_t /*count*/,
                   std::size_t /*size*/) noexcept {
  return refuse();
}
void *aligned_alloc(std::size_t /*alignment*/, std::size_t /*size*/) noexcept {
  return refuse();
}
void *memalign(std::size_t /*alignment*/, std::size_t /*size*/) noexcept {
  return refuse();
}
int posix_memalign(void ** /*result*/, std::size_t /*alignment*/,
                   std::size_t /*size*/) noexcept {
  return ENOMEM;
}
void *valloc(std::size_t /*size*/) noexcept { return refuse(); }
void *pvalloc(std::size_t /*size*/) noexcept { return refuse(); }
// What was handed out is never taken back.
void free(void * /*memory*/) noexcept {}
std::size_t malloc_usable_size(void * /*memory*/) noexcept { return 0; }
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
