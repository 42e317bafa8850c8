#pragma once
// The suite's own uniform generators. Each is a multiplicative congruential recurrence carried
// out in IEEE double precision:
//     x = a g,  g = x - m floor(x / m),  u = g / m rounded to single precision.
// The product a g can exceed 2^53, so x is not an exact integer and the sequence is not that of
// the integer recurrence: it is reproduced bit for bit only by exactly these double operations,
// which is why this file is compiled without floating-point contraction (a fused multiply-add
// in the second step changes the states).
//
//   model A: a = 5^11 = 48828125, m = 2^32 (the demonstration of the variates, the spare parts)
//   model B: a = 314159269, m = 2^31 - 1 (ZvRnd, the generator of the frequency test)

#include <string_view>

namespace zavi {

struct CongruentialModel {
    double multiplier;
    double modulus;
};

inline constexpr CongruentialModel kModelA{48828125.0, 4294967296.0};
inline constexpr CongruentialModel kModelB{314159269.0, 2147483647.0};

// One step of the recurrence on the state g; returns g / m in single precision.
float congruentialStep(const CongruentialModel& model, double& g);

// A generator of one model with its own state.
class CongruentialGenerator {
  public:
    explicit CongruentialGenerator(CongruentialModel model, double state = 1.0)
        : model_(model), state_(state) {}

    double state() const { return state_; }
    void setState(double g) { state_ = g; }
    float next() { return congruentialStep(model_, state_); }
    const CongruentialModel& model() const { return model_; }

  private:
    CongruentialModel model_;
    double state_;
};

// The generator class of the frequency test: model B with the interface the program expects.
// A state of 0 stays 0 for ever; the program's seed check keeps it out.
class ZvRnd {
  public:
    static constexpr std::string_view kVersion = "010000";

    // DrnInit: the state; writing it seeds the generator.
    double DrnInit() const { return state_; }
    void setDrnInit(double seed) { state_ = seed; }
    // UnRn: the next number in [0, 1).
    float UnRn();
    // The last raw product a s, kept for reference.
    double lastProduct() const { return lastProduct_; }
    std::string_view ZvLibsVer() const { return kVersion; }

  private:
    double state_ = 0;
    double lastProduct_ = 0;
};

// An exponential interval with rate lambda from a uniform u: -ln(u) / lambda in single
// precision (the spare-parts simulation). u = 0 gives +infinity.
float exponentialInterval(float u, double lambda);

}  // namespace zavi
