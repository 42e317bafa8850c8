#pragma once
// The clock of a program: the time of day for the texts that show it and the seed of the
// random source. Tests and the command-line tool give a fixed clock.

#include <chrono>
#include <cstdint>

namespace zavi {

class Clock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;
};

class SystemClock final : public Clock {
  public:
    TimePoint now() const override { return std::chrono::system_clock::now(); }
};

// A clock that stands still until it is set.
class FixedClock final : public Clock {
  public:
    explicit FixedClock(TimePoint time = {}) : time_(time) {}
    TimePoint now() const override { return time_; }
    void set(TimePoint time) { time_ = time; }

  private:
    TimePoint time_;
};

// A seed from the clock: the nanoseconds since the epoch.
std::uint64_t seedFromClock(const Clock& clock);

}  // namespace zavi
