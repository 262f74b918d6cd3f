#include "platform/scene/RoutineFramePool.h"

#include <new>
#include <utility>

namespace dusk {

namespace {

struct FreeFrame {
    FreeFrame* next;
};

// The free lists, one a size class; their frames live as long as the thread.
struct FreeLists {
    FreeFrame* heads[RoutineFramePool::kClasses] = {};
    bool open = true;  // false once the thread is ending: frames go straight back to the heap
    ~FreeLists() {
        open = false;
        for (FreeFrame*& head : heads) {
            while (head != nullptr) ::operator delete(std::exchange(head, head->next));
        }
    }
};

thread_local FreeLists tFree;

std::size_t classOf(std::size_t size) { return (size + RoutineFramePool::kGranule - 1) / RoutineFramePool::kGranule - 1; }

} // namespace

void* RoutineFramePool::allocate(std::size_t size) {
    const std::size_t c = classOf(size);
    if (c >= kClasses) return ::operator new(size);
    if (FreeFrame* frame = tFree.heads[c]) {
        tFree.heads[c] = frame->next;
        return frame;
    }
    return ::operator new((c + 1) * kGranule);
}

void RoutineFramePool::release(void* frame, std::size_t size) noexcept {
    const std::size_t c = classOf(size);
    if (c >= kClasses || !tFree.open) {
        ::operator delete(frame);
        return;
    }
    auto* free = static_cast<FreeFrame*>(frame);
    free->next = tFree.heads[c];
    tFree.heads[c] = free;
}

} // namespace dusk
