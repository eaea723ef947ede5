#pragma once

// Lets the next n calls of malloc succeed and makes every one after them
// fail as a real shortage does (null, errno ENOMEM); a negative n lifts the
// limit. The calls come here through the linker's --wrap=malloc.
void limit_allocations(long n) noexcept;

// limit_allocations(n) for as long as this lives; the limit is lifted when
// it goes, however the scope is left.
class AllocationLimit {
public:
  explicit AllocationLimit(long n) noexcept { limit_allocations(n); }
  ~AllocationLimit() { limit_allocations(-1); }
  AllocationLimit(const AllocationLimit &) = delete;
  AllocationLimit &operator=(const AllocationLimit &) = delete;
  AllocationLimit(AllocationLimit &&) = delete;
  AllocationLimit &operator=(AllocationLimit &&) = delete;
};
