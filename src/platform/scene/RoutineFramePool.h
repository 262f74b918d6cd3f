#pragma once

#include <cstddef>

namespace dusk {

// Where delayed routines keep their coroutine frames. A routine that ends
// gives its frame back to a free list of its size, and the next routine of
// that size takes it: routines started again and again (a watch restarted
// each time the creature leaves the view) cost no heap allocation once the
// game has run for a while. Frames larger than the largest size class go to
// the heap. Each thread has its own lists.
class RoutineFramePool {
public:
    static constexpr std::size_t kGranule = 64;
    static constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are kept

    static void* allocate(std::size_t size);
    static void release(void* frame, std::size_t size) noexcept;
};

} // namespace dusk
