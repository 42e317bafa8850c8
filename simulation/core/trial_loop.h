#pragma once
// The run loop of the Monte Carlo programs: trials one after another, with check points at which
// a window lets its events run (progress, a stop button) and may stop the run.

#include <cstdint>

namespace zavi {

class RunMonitor {
  public:
    virtual ~RunMonitor() = default;
    // Called at each check point with the trials done so far; false stops the run.
    virtual bool proceed(std::int64_t done, std::int64_t total) = 0;
};

// Runs trial(i) for i = 0 .. count - 1, asking the monitor (if any) before the first trial and
// then after every `stride` trials. Returns the number of trials done: count unless stopped.
template <typename Trial>
std::int64_t runTrials(std::int64_t count, Trial&& trial, RunMonitor* monitor = nullptr,
                       std::int64_t stride = 1024) {
    for (std::int64_t i = 0; i < count; ++i) {
        if (monitor && i % stride == 0 && !monitor->proceed(i, count)) {
            return i;
        }
        trial(i);
    }
    return count;
}

}  // namespace zavi
