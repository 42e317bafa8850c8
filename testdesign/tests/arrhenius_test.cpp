/*
 * Checks the Arrhenius model from fit to form. fitArrhenius regresses the logarithm of each
 * level's life on the reciprocal absolute temperature, and the text helpers print that fit as an
 * equation and an activation energy. The temperature and life-axis helpers fix the plot's ranges.
 * drawArrheniusPlot records onto a RecordedSurface of 800 by 600, whose operations the fixture
 * filters by kind, colour and text to check positions. The entry tests follow the form's path:
 * arrheniusPlotEntries turns settings into box texts, applyArrheniusPlotEntries reads them back in
 * order and stores values up to the first refusal, and checkArrheniusPlotSettings must agree with
 * it.
 */
#include "testdesign/core/arrhenius.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/core/number_text.h"
#include "common/core/recorded_surface.h"
#include "testdesign/core/arrhenius_plot.h"

namespace zavi {
namespace {

using Kind = SurfaceOp::Kind;
using Box = ArrheniusPlotBox;
using E = ArrheniusInputError;

TEST(ArrheniusFit, WorkedExamples) {
    // The Arrhenius plot's defaults: lives 50, 35, 20 at 150, 175, 200 ℃.
    const float t[] = {150, 175, 200};
    // With T = ℃ + 273 the reciprocals are 1/423, 1/448 and 1/473, and the logarithms of the lives
    // are 3.912, 3.555 and 2.996. The least-squares slope comes to 3647.7 K, and 3647.719 × 8.6e-5
    // gives the 0.3137 eV checked below.
    const float small[] = {50, 35, 20};
    const auto fit = fitArrhenius(t, small);
    ASSERT_TRUE(fit);
    // Each number is printed with seven significant digits, and the text is compared whole, so any
    // change of format breaks this line.
    EXPECT_EQ(arrheniusEquationText(*fit), "Ln(t)=-4.671484 +3647.719/T");
    EXPECT_NEAR(fit->activationEnergy, 0.3137, 5e-5);
    // rfind at position 0 tests only that the text starts with this prefix; the energy is printed
    // without a leading zero.
    EXPECT_EQ(activationEnergyText(*fit).rfind("活性化エネルギ－ = .3137", 0), 0U);

    // Lives 10000, 3000, 1000 h: b ≈ 9212, a ≈ -12.56, E ≈ 0.792 eV with T = ℃ + 273 and
    // 8.6e-5 (273.15 and 8.617e-5 would give 0.794).
    const float large[] = {10000, 3000, 1000};
    const auto accelerated = fitArrhenius(t, large);
    ASSERT_TRUE(accelerated);
    // The slope is about two and a half times the default's, and 9212.3 × 8.6e-5 = 0.7923 eV.
    EXPECT_NEAR(accelerated->b, 9212.3, 0.5);
    EXPECT_NEAR(accelerated->a, -12.564, 0.001);
    EXPECT_NEAR(accelerated->activationEnergy, 0.7923, 0.0001);

    // Lives growing with the temperature: a negative slope, printed with its sign and a blank
    // (values of an independent double-precision computation).
    const float growing[] = {20, 35, 50};
    const auto negative = fitArrhenius(t, growing);
    ASSERT_TRUE(negative);
    // Lives that rise while 1/T falls make ln(life) fall as u grows, so the slope is negative.
    EXPECT_LT(negative->b, 0);
    EXPECT_EQ(arrheniusEquationText(*negative), "Ln(t)= 11.71439 -3677.898 /T");
}

TEST(ArrheniusFit, RefusesWhatHasNoSlopeOrLogarithm) {
    // With all temperatures equal the reciprocals have no spread, and the slope's denominator
    // would be zero.
    const float equal[] = {150, 150, 150};
    const float lives[] = {50, 35, 20};
    EXPECT_FALSE(fitArrhenius(equal, lives));
    const float t[] = {150, 175, 200};
    // A life of 0 has no logarithm.
    const float zero[] = {50, 0, 20};
    EXPECT_FALSE(fitArrhenius(t, zero));
    // -273 ℃ is 0 K with T = ℃ + 273, where the reciprocal does not exist.
    const float frozen[] = {-273, 175, 200};
    EXPECT_FALSE(fitArrhenius(frozen, lives));
    // A single level cannot fix a slope.
    EXPECT_FALSE(fitArrhenius(std::span(t, 1), std::span(lives, 1)));
}

TEST(ArrheniusAxis, TruncatedTicksAndTemperatureChecks) {
    const auto axis = reciprocalTemperatureAxis(100, 300);
    // The hottest end gives the smallest reciprocal, so 300 ℃ sits at the left and 100 ℃ at the
    // right. 1/573 ≈ 0.0017452 and 1/373 ≈ 0.0026810.
    EXPECT_FLOAT_EQ(axis.left, 1.0F / 573);
    EXPECT_FLOAT_EQ(axis.right, 1.0F / 373);
    // Int(10000 u)/10000: .0017 and .0026, where rounding would give .0017 and .0027.
    EXPECT_EQ(shortestNumber(reciprocalTickValue(axis.left)), ".0017");
    EXPECT_EQ(shortestNumber(reciprocalTickValue(axis.right)), ".0026");

    // box is the index of the offending value: 0 to 2 for the temperatures and, with three
    // temperatures, 3 for the axis minimum and 4 for the maximum. It is -1 where no refusal is
    // expected, and there it is not compared.
    struct Case {
        std::vector<float> temperatures;
        float minimum, maximum;
        E error;
        int box;
    };
    // A maximum of -280 is refused as below absolute zero, not as reversed, so each value's
    // absolute-zero check comes before the ends are compared. -273 itself is refused. Equal
    // temperatures are refused only when all of them are equal, and the refusal names the last
    // one. An infinite temperature counts as not a number.
    for (const Case& k : {
             Case{{150, 175, 200}, 100, 300, E::None, -1},
             Case{{-40, -10, 25}, -60, 50, E::None, -1},  // below 0 ℃ is an ordinary test
             Case{{150, -273, 200}, 100, 300, E::BelowAbsoluteZero, 1},
             Case{{150, 175, -300}, 100, 300, E::BelowAbsoluteZero, 2},
             Case{{150, 150, 150}, 100, 300, E::EqualTemperatures, 2},
             Case{{150, 150}, 100, 300, E::EqualTemperatures, 1},
             Case{{150, 150, 200}, 100, 300, E::None, -1},
             Case{{150, 175, 200}, -273, 300, E::BelowAbsoluteZero, 3},
             Case{{150, 175, 200}, 100, -280, E::BelowAbsoluteZero, 4},
             Case{{150, 175, 200}, 300, 300, E::MaximumNotAboveMinimum, 4},
             Case{{150, 175, 200}, 300, 100, E::MaximumNotAboveMinimum, 4},
             Case{{150, 175, INFINITY}, 100, 300, E::NotANumber, 2},
         }) {
        const ArrheniusRefusal r = checkArrheniusTemperatures(k.temperatures, k.minimum, k.maximum);
        EXPECT_EQ(r.error, k.error) << k.temperatures[0] << " " << k.minimum << " " << k.maximum;
        if (!r.ok()) {
            EXPECT_EQ(r.box, k.box) << k.temperatures[1];
        }
    }
}

TEST(ArrheniusLifeAxis, RoundsItsEndsOutToALeadingDigit) {
    // bottom and top are the rounded ends, decades is log10(top/bottom), and steps is the count
    // the axis reports.
    struct Case {
        double minimum, maximum, bottom, top, decades;
        int steps;
    };
    // For 10 to 550 the top becomes 600, so decades = log10(600/10) ≈ 1.778. For 35 to 1000 the
    // bottom becomes 30, giving log10(1000/30) ≈ 1.523. In both cases the range widens.
    for (const Case& k : {
             Case{10, 1000, 10, 1000, 2, 20}, Case{10, 500, 10, 500, std::log10(50.0), 14},
             Case{10, 550, 10, 600, std::log10(60.0), 15},  // 550 rounds up to 600
             Case{1, 10000, 1, 10000, 4, 40},
             Case{35, 1000, 30, 1000, std::log10(1000.0 / 30), 18},  // 35 rounds down to 30
         }) {
        const auto axis = arrheniusLifeAxis(k.minimum, k.maximum);
        ASSERT_TRUE(axis) << k.maximum;
        EXPECT_EQ(axis->bottom, k.bottom) << k.minimum;
        EXPECT_EQ(axis->top, k.top) << k.maximum;
        EXPECT_NEAR(axis->decades, k.decades, 1e-12) << k.maximum;
        EXPECT_EQ(axis->steps, k.steps) << k.maximum;
        // The walk climbs the whole axis.
        const auto steps = arrheniusLifeSteps(*axis);
        // height is measured in decades above the bottom, so the last step's height equals the
        // axis's decade count.
        EXPECT_NEAR(steps.back().height, axis->decades, 1e-9) << k.maximum;
    }
    // A bottom value that would round to 0, and ends that round to one value.
    EXPECT_FALSE(arrheniusLifeAxis(0.5, 100));
    // 10.0001 rounds to 10 like the bottom, which would leave zero decades.
    EXPECT_FALSE(arrheniusLifeAxis(10, 10.0001));
}

// Each test draws with the default settings onto an 800 × 600 recorded surface with fixed-pitch
// text metrics, after setArrheniusChartScale has set up the surface.
class ArrheniusPlotTest : public ::testing::Test {
  protected:
    ArrheniusPlotTest() : surface(800, 600, metrics) { setArrheniusChartScale(surface); }

    // Clearing first means a second draw within one test is checked on its own operations only.
    std::optional<ArrheniusPlotResult> draw() {
        surface.clear();
        return drawArrheniusPlot(surface, settings);
    }
    // Matches kind and exact colour in drawing order and returns copies, so the results do not
    // depend on the surface's storage.
    std::vector<SurfaceOp> ops(Kind kind, Rgb color) const {
        std::vector<SurfaceOp> out;
        for (const SurfaceOp& op : surface.operations()) {
            if (op.kind == kind && op.color == color) {
                out.push_back(op);
            }
        }
        return out;
    }
    std::vector<std::string> texts(Rgb color) const {
        std::vector<std::string> out;
        for (const SurfaceOp& op : ops(Kind::Text, color)) {
            out.push_back(op.text);
        }
        return out;
    }
    // Returns the first text operation with exactly this text, or nullptr; the pointer points into
    // the surface's recorded operations.
    const SurfaceOp* text(std::string_view t) const {
        for (const SurfaceOp& op : surface.operations()) {
            if (op.kind == Kind::Text && op.text == t) {
                return &op;
            }
        }
        return nullptr;
    }
    // ASSERT_NE in a void helper returns from the helper only, so the calling test goes on after a
    // missing text.
    void expectAt(std::string_view t, double x, double y) const {
        const SurfaceOp* op = text(t);
        ASSERT_NE(op, nullptr) << t;
        EXPECT_NEAR(op->x1, x, 1e-9) << t;
        EXPECT_NEAR(op->y1, y, 1e-9) << t;
    }

    // metrics is declared before surface because the constructor builds surface from it, and
    // members are constructed in declaration order.
    FixedPitchMetrics metrics;
    RecordedSurface surface;
    ArrheniusPlotSettings settings;
};

TEST_F(ArrheniusPlotTest, DefaultChart) {
    const auto result = draw();
    ASSERT_TRUE(result);
    ASSERT_EQ(result->points.size(), 3U);
    // x runs over 500 units from 1/573 at 50 to 1/373 at 550, so 150 ℃ gives 50 + 500 × (1/423 −
    // 1/573)/(1/373 − 1/573) ≈ 380.7. y falls 160 per decade from 350 at a life of 10, so 50 gives
    // 350 − 160 × log10 5 ≈ 238.2.
    const double expected[][2] = {{380.7, 238.2}, {310.2, 263.0}, {247.2, 301.8}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(result->points[i].x, expected[i][0], 0.1) << i;
        EXPECT_NEAR(result->points[i].y, expected[i][1], 0.1) << i;
        EXPECT_TRUE(result->points[i].inside);
    }
    // The points in the level colours, red, green, blue, with their temperatures below.
    const Rgb colors[] = {N88Color(2), N88Color(4), N88Color(1)};
    const char* labels[] = {" 150", " 175", " 200"};
    for (int i = 0; i < 3; ++i) {
        const auto circles = ops(Kind::Circle, colors[i]);
        ASSERT_EQ(circles.size(), 1U) << i;
        EXPECT_EQ(circles[0].x2, 4);
        EXPECT_EQ(circles[0].fillStyle, FillStyle::Solid);
        EXPECT_EQ(circles[0].fillColor, colors[i]);
        // Each temperature label is drawn 15 to the left of its point, on one row at y = 360 below
        // the frame.
        expectAt(labels[i], result->points[i].x - 15, 360);
        EXPECT_EQ(text(labels[i])->color, colors[i]);
    }

    // Life axis 10..1000: two decades, 160 units each; 6 to 9 not labelled.
    const std::vector<std::string> blue = texts(N88Color(1));
    // The slice leaves out the four blue texts drawn before the life labels and the one drawn
    // after them.
    const std::vector<std::string> lifeLabels(blue.begin() + 4, blue.end() - 1);
    EXPECT_EQ(lifeLabels, (std::vector<std::string>{"10", "20", "30", "40", "50", "100", "200",
                                                    "300", "400", "500", "1000"}));
    expectAt("10", 29, 346);
    expectAt("1000", 15, 26);
    // The label 100 sits one decade, 160 units, above the bottom at 350, 28 to the left of the
    // frame and 4 above its grid line.
    expectAt("100", 50 - 28, 350 - 160 - 4);
    // Truncated reciprocals and the temperatures at the axis ends.
    expectAt(".0017", 38, 376);
    expectAt(".0026", 538, 376);
    expectAt(" 300", 38, 392);
    expectAt(" 100", 538, 392);
    expectAt("[ アレニウスプロット ]", 250, 5);
    EXPECT_EQ(text("[ アレニウスプロット ]")->color, N88Color(2));
    expectAt("B(50)[hr]", 10, 5);

    // Grid: dotted lines at 10..90 and 100..900, solid ones at each power of ten above the bottom.
    int solid = 0;
    int dotted = 0;
    for (const SurfaceOp& op : ops(Kind::Line, kBlack)) {
        // Only horizontal black lines that span the frame's width from 50 to 550 are counted,
        // split by dash style.
        if (op.y1 == op.y2 && op.x1 == 50 && op.x2 == 550) {
            (op.drawStyle == DrawStyle::Dot ? dotted : solid) += 1;
        }
    }
    EXPECT_EQ(solid, 2);    // at 100 and 1000 (the walk's digit 0)
    EXPECT_EQ(dotted, 18);  // 10..90 and 100..900

    // Results, and the fitted line: it leaves the frame through the bottom edge where the
    // model's life is the axis's bottom value 10, and runs to the right edge.
    expectAt("Ln(t)=-4.671484 +3647.719/T", 312, 416);
    const SurfaceOp* energy = text(activationEnergyText(result->fit));
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->y1, 432);
    const auto magenta = ops(Kind::Line, Rgb{255, 0, 255});
    ASSERT_EQ(magenta.size(), 1U);
    EXPECT_TRUE(result->lineDrawn);
    // The fitted ln(life) = a + b u equals ln 10 at u = (ln 10 − a)/b. Mapped onto 50..550, this
    // lands at x ≈ 139.07 on the bottom edge.
    const double uBottom = (std::log(10.0) - result->fit.a) / result->fit.b;
    EXPECT_NEAR(magenta[0].x1, 50 + 500 * (uBottom - 1.0 / 573) / (1.0 / 373 - 1.0 / 573), 0.05);
    EXPECT_NEAR(magenta[0].x1, 139.07, 0.01);
    EXPECT_EQ(magenta[0].y1, 350);
    EXPECT_EQ(magenta[0].x2, 550);
}

TEST_F(ArrheniusPlotTest, FourDecadesLabelOnlyPowersOfTen) {
    // 1 to 10000 spans four decades.
    settings.lifeMinimum = 1;
    settings.lifeMaximum = 10000;
    ASSERT_TRUE(draw());
    const std::vector<std::string> blue = texts(N88Color(1));
    EXPECT_EQ(std::vector<std::string>(blue.begin() + 4, blue.end() - 1),
              (std::vector<std::string>{"1", "10", "100", "1000", "10000"}));
}

TEST_F(ArrheniusPlotTest, TwoLevelsIgnoreTheThirdRow) {
    settings.levels = 2;
    // If the third row were read, a life of 0 and -500 ℃ would each be refused. The draw succeeds,
    // so with two levels only the first two rows are checked and fitted.
    settings.lives[2] = 0;  // kept, not used
    settings.temperatures[2] = -500;
    const auto result = draw();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->points.size(), 2U);
    EXPECT_TRUE(ops(Kind::Circle, N88Color(1)).empty());
    const float t[] = {150, 175};
    const float l[] = {50, 35};
    // Exact equality holds because the plot fits the same two float pairs given here.
    EXPECT_EQ(result->fit.b, fitArrhenius(t, l)->b);
}

TEST_F(ArrheniusPlotTest, PointOutsideTheFrameStillCountsAndTheLineIsClipped) {
    settings.lives = {5000, 300, 12};  // 5000 lies above the axis top of 1000
    const auto result = draw();
    ASSERT_TRUE(result);
    // A point outside the frame gets no circle and no temperature label, yet the fit still uses
    // all three levels.
    EXPECT_FALSE(result->points[0].inside);
    EXPECT_TRUE(ops(Kind::Circle, N88Color(2)).empty());
    EXPECT_EQ(text(" 150"), nullptr);
    EXPECT_EQ(result->fit.b, fitArrhenius(settings.temperatures, settings.lives)->b);
    // The steep line enters through the bottom edge and leaves through the top one.
    ASSERT_TRUE(result->lineDrawn);
    // The frame's edges are y = 350 at the bottom and y = 30 at the top: 320 units for the two
    // decades of 10..1000.
    EXPECT_EQ(result->y1, 350);
    EXPECT_EQ(result->y2, 30);
    EXPECT_GT(result->x1, 50);
    EXPECT_LT(result->x1, result->x2);
    EXPECT_LT(result->x2, 550);
}

TEST_F(ArrheniusPlotTest, LineWhollyBesideTheFrameIsNotDrawn) {
    // All lives equal and above the axis: a level line above the frame.
    settings.lives = {5000, 5000, 5000};
    auto result = draw();
    ASSERT_TRUE(result);
    // Equal lives give b = 0, a level line at ln 5000 above the axis top of 1000, so nothing
    // crosses the frame and no magenta line is recorded.
    EXPECT_FALSE(result->lineDrawn);
    EXPECT_TRUE(ops(Kind::Line, Rgb{255, 0, 255}).empty());
    // Equal lives inside the frame: a level line across it.
    settings.lives = {100, 100, 100};
    result = draw();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->lineDrawn);
    // 100 is one decade above the bottom of 10, so y = 350 − 160 = 190.
    EXPECT_NEAR(result->y1, 190, 1e-9);
}

TEST(ArrheniusPlotEntries, ShowAndStoreTheSettings) {
    ArrheniusPlotSettings settings;
    // Temperatures and lives are shown with a leading blank; the level count, p and the axis
    // maxima are shown without one.
    const ArrheniusPlotEntries shown = arrheniusPlotEntries(settings);
    EXPECT_EQ(shown.levels, "3");
    EXPECT_EQ(shown.temperatures[0], " 150");
    EXPECT_EQ(shown.lives[2], " 20");
    EXPECT_EQ(shown.p, "50");
    EXPECT_EQ(shown.temperatureMaximum, "300");
    EXPECT_EQ(shown.lifeMaximum, "1000");

    // edit changes boxes of the default entries. error and box are the expected refusal, and box
    // is compared only when the entries are refused.
    struct Case {
        const char* name;
        void (*edit)(ArrheniusPlotEntries&);
        E error;
        Box box;
    };
    // 1e30 is refused as a level count just like 4, while 2.5 rounds to 2 and is accepted. An
    // empty box counts as not positive, and 1e999, beyond float, counts as not a number.
    for (const Case& k : {
             Case{"defaults", [](ArrheniusPlotEntries&) {}, E::None, Box::Levels},
             Case{"4 levels", [](ArrheniusPlotEntries& e) { e.levels = "4"; },
                  E::LevelCountTwoOrThree, Box::Levels},
             Case{"huge level count", [](ArrheniusPlotEntries& e) { e.levels = "1e30"; },
                  E::LevelCountTwoOrThree, Box::Levels},
             Case{"2.5 levels round to 2", [](ArrheniusPlotEntries& e) { e.levels = "2.5"; },
                  E::None, Box::Levels},
             Case{"p = 100", [](ArrheniusPlotEntries& e) { e.p = "100"; }, E::PercentOutOfRange,
                  Box::Percent},
             Case{"life axis minimum 0", [](ArrheniusPlotEntries& e) { e.lifeMinimum = "0"; },
                  E::NotPositive, Box::LifeMinimum},
             Case{"life axis maximum empty", [](ArrheniusPlotEntries& e) { e.lifeMaximum = ""; },
                  E::NotPositive, Box::LifeMaximum},
             Case{"life 0", [](ArrheniusPlotEntries& e) { e.lives[1] = "0"; }, E::NotPositive,
                  Box::Life2},
             Case{"life beyond float", [](ArrheniusPlotEntries& e) { e.lives[0] = "1e999"; },
                  E::NotANumber, Box::Life1},
             Case{"third life unused with 2 levels",
                  [](ArrheniusPlotEntries& e) {
                      e.levels = "2";
                      e.lives[2] = "-5";
                  },
                  E::None, Box::Levels},
             Case{"-273 ℃", [](ArrheniusPlotEntries& e) { e.temperatures[2] = "-273"; },
                  E::BelowAbsoluteZero, Box::Temperature3},
             Case{"equal temperatures",
                  [](ArrheniusPlotEntries& e) {
                      e.temperatures = {"150", "150", "150"};
                  },
                  E::EqualTemperatures, Box::Temperature3},
             Case{"axis -300 ℃", [](ArrheniusPlotEntries& e) { e.temperatureMinimum = "-300"; },
                  E::BelowAbsoluteZero, Box::TemperatureMinimum},
             Case{"axis below 0 ℃ allowed",
                  [](ArrheniusPlotEntries& e) { e.temperatureMinimum = "-40"; }, E::None,
                  Box::Levels},
             Case{"axis reversed", [](ArrheniusPlotEntries& e) { e.temperatureMaximum = "50"; },
                  E::MaximumNotAboveMinimum, Box::TemperatureMaximum},
             Case{"life axis below 1", [](ArrheniusPlotEntries& e) { e.lifeMinimum = "0.5"; },
                  E::LifeAxisBelowOne, Box::LifeMinimum},
             Case{"life axis without span",
                  [](ArrheniusPlotEntries& e) { e.lifeMaximum = "10.0001"; },
                  E::MaximumNotAboveMinimum, Box::LifeMaximum},
         }) {
        // Fresh default settings for each case, because applying entries stores values into s.
        ArrheniusPlotSettings s;
        ArrheniusPlotEntries entries = arrheniusPlotEntries(s);
        k.edit(entries);
        const ArrheniusPlotRefusal r = applyArrheniusPlotEntries(s, entries);
        EXPECT_EQ(r.error, k.error) << k.name;
        if (!r.ok()) {
            EXPECT_EQ(r.box, k.box) << k.name;
        }
        // The command line's checks of the same values agree, once they were read.
        if (r.error != E::LevelCountTwoOrThree) {
            // A refused level count leaves s holding the valid defaults, so a check of s would
            // find nothing; that case is skipped.
            EXPECT_EQ(checkArrheniusPlotSettings(s).error, k.error) << k.name;
        }
    }
}

TEST(ArrheniusPlotEntries, ValuesReadBeforeARefusalStayStored) {
    ArrheniusPlotSettings s;
    ArrheniusPlotEntries entries = arrheniusPlotEntries(s);
    // The title and the first temperature are read before p and get stored. p = 0 is refused just
    // as 100 is.
    entries.title = "T";
    entries.temperatures[0] = "120";
    entries.p = "0";
    entries.temperatureMinimum = "50";
    EXPECT_EQ(applyArrheniusPlotEntries(s, entries).error, E::PercentOutOfRange);
    EXPECT_EQ(s.title, "T");
    EXPECT_EQ(s.temperatures[0], 120);
    EXPECT_EQ(s.temperatureMinimum, 100);  // read after the refusal: not stored

    entries.levels = "5";
    entries.temperatures[0] = "130";
    // A refused level count stores nothing, not even the temperature read after it. levels stays 3
    // and the first temperature keeps the 120 stored above, so the count is read before the
    // temperatures.
    EXPECT_EQ(applyArrheniusPlotEntries(s, entries).error, E::LevelCountTwoOrThree);
    EXPECT_EQ(s.levels, 3);
    EXPECT_EQ(s.temperatures[0], 120);
}

TEST(ArrheniusPlotHelp, LinesOfTheBoxes) {
    // Each box has its own help lines, compared as shown, so any change of wording breaks this
    // test.
    const auto level1 = arrheniusPlotHelp(Box::Temperature1);
    ASSERT_EQ(level1.size(), 6U);
    EXPECT_EQ(level1[0], "【水準 1の設定】");
    EXPECT_EQ(level1[1], "");
    EXPECT_EQ(level1[2], "水準 1の温度［℃］を");
    const auto life3 = arrheniusPlotHelp(Box::Life3);
    ASSERT_EQ(life3.size(), 7U);
    EXPECT_EQ(life3[2], "水準 3のライフを");
    EXPECT_EQ(life3[5], "［水準1>水準2>水準3］となる");
    // With no box given the function still returns lines.
    EXPECT_EQ(arrheniusPlotHelp(std::nullopt).front(), "【表題の設定】");
    EXPECT_EQ(arrheniusPlotHelp(Box::LifeMaximum).size(), 7U);
}

}  // namespace
}  // namespace zavi
