#pragma once

// Lets the next n allocations through operator new succeed and makes every
// one after them throw std::bad_alloc; a negative n lifts the limit.
void limit_allocations(long n) noexcept;
