#pragma once

#include <atomic>
#include <cstddef>

// Counts every global heap allocation of the process (the benchmark binary
// replaces operator new), so a benchmark can report allocations per frame.
namespace bench {
std::size_t allocationCount();
}
