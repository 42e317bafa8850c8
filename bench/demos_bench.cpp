// The demonstrations' chart: building the display lists of four sets and replaying them, which
// every repaint and screen copy does.
#include <benchmark/benchmark.h>

#include "common/core/recorded_surface.h"
#include "demos/core/demo_frame.h"

namespace {

// Four rows of three texts are filled in and confirmed, because the chart builders read only
// state.confirmedSets(), not the texts themselves.
zavi::DemoState weibullSets() {
    zavi::DemoState state(zavi::weibullDemo());
    const char* rows[4][3] = {
        {"0.5", "100", ""}, {"1", "100", ""}, {"3", "100", "20"}, {"8", "50", "-30"}};
    for (std::size_t r = 0; r < 4; ++r) {
        for (std::size_t c = 0; c < 3; ++c) {
            state.texts[r][c] = rows[r][c];
        }
    }
    state.confirm();
    return state;
}

// Each iteration rebuilds the display lists in gr from the same confirmed sets. The 9480 by 5700
// size is the 632 by 380 surface times 15.
void BM_BuildWeibullChart(benchmark::State& loop) {
    const zavi::DemoState state = weibullSets();
    zavi::FixedPitchMetrics metrics;
    zavi::RecordedSurface target(632, 380, metrics);
    target.setTwipScale();
    zavi::GrLib92 gr;
    for (auto _ : loop) {
        zavi::buildDemoChart(gr, target, state.description(), state.confirmedSets(),
                             zavi::GrAxisMode::Nominal, 9480, 5700);
        benchmark::DoNotOptimize(gr.lines().size());
    }
}
BENCHMARK(BM_BuildWeibullChart);

// Builds the display lists once, outside the timed loop, so only the replay onto the surface is
// measured.
void BM_ReplayWeibullChart(benchmark::State& loop) {
    const zavi::DemoState state = weibullSets();
    zavi::FixedPitchMetrics metrics;
    zavi::RecordedSurface target(632, 380, metrics);
    target.setTwipScale();
    zavi::GrLib92 gr;
    zavi::buildDemoChart(gr, target, state.description(), state.confirmedSets(),
                         zavi::GrAxisMode::Nominal, 9480, 5700);
    for (auto _ : loop) {
        // Clearing first keeps the recorded operations from piling up across iterations, so each
        // replay starts from an empty surface.
        target.clear();
        gr.GrReplay(target);
        benchmark::DoNotOptimize(target.operations().size());
    }
}
BENCHMARK(BM_ReplayWeibullChart);

}  // namespace
