#pragma once
// Every allocation through operator new is counted, so that a benchmark
// can report how many a step makes per object.

#include <cstddef>

/// Allocations made since the program started.
std::size_t AllocationCount();
