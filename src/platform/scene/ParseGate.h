#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace dusk {

// Holds a background scene parse to the steps the main thread allows, so a
// paced load has done the same work at the same frame on every run.
class ParseGate {
public:
    // Parsing thread: `done` steps of `steps` are finished; waits until the
    // next one is allowed (not after the last).
    void reached(size_t done, size_t steps);
    // Parsing thread: no more steps will come (finished or failed).
    void finish();
    // Main thread: allows `more` steps and waits until they are done or the
    // parse ends; whether it has ended.
    bool allowAndWait(size_t more);
    // Lets the parse run to its end unheld.
    void release();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    size_t allowed_ = 0;
    size_t done_ = 0;
    bool finished_ = false;
    bool released_ = false;
};

} // namespace dusk
