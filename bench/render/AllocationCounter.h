#pragma once

namespace dusk::bench {

// Heap allocations made through operator new since the program started
// (this benchmark binary replaces the global operator new to count them).
long heapAllocations();

} // namespace dusk::bench
