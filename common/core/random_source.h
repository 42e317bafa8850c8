#pragma once
// The uniform random numbers of the Monte Carlo programs: the 64-bit Mersenne twister of the
// standard library, mapped into the open interval (0, 1). A 0 would make an exponential life
// -ln(u) infinite, so neither end is ever returned. Seeded from the clock by the programs and
// from a given number by tests and the command-line tool; the same seed gives the same sequence.

#include <cstdint>
#include <random>

namespace zavi {

class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed = 0) { reseed(seed); }

    void reseed(std::uint64_t seed) {
        seed_ = seed;
        engine_.seed(seed);
    }
    std::uint64_t seed() const { return seed_; }

    // A number in (0, 1): the top 53 bits of a draw, offset by half a step,
    // (k + 0.5) / 2^53 for k = 0 .. 2^53 - 1.
    double uniform();

  private:
    std::mt19937_64 engine_;
    std::uint64_t seed_ = 0;
};

}  // namespace zavi
