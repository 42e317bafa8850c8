/*
 * Compares nine repairable configurations by closed-form functions of ρ and draws one of four
 * charts. checkRepairableField and checkRepairableSettings test the dialog values through
 * checkRepairableValue, using the inclusive bounds from limitsOf. drawRepairableChart draws the
 * header, the legend and the frame, takes its vertical labels from verticalRange, and then samples
 * FNc for each selected configuration in drawCurve. Each chart-indexed table is reached through
 * chartIndex, and each curve colour comes from kColors through curveColor.
 */
#include "sysrel/core/repairable.h"

#include <cmath>
#include <ctime>

#include "common/core/character_grid.h"
#include "common/core/number_text.h"

namespace zavi {

namespace {

// Configuration FType is entry FType − 1.
constexpr std::array<std::string_view, kConfigurationCount> kNames{
    "基 本 シ ス テ ム",        "２並列システム（Ａ－１）",   "２並列システム（Ａ－２）",
    "２並列システム（Ｂ－１）", "２並列システム（Ｂ－２）",   "３並列システム（Ａ－３）",
    "（２／３）多数決システム", "（１＋１）待機システム－１", "（１＋１）待機システム－２",
};

// Both tables are indexed by chartIndex, and each axis text is padded to 16 characters.
constexpr std::array<std::string_view, 4> kChartNames{
    "ＭＴＴＦＦの比較図", "ＭＴＢＦの比較図", "ＭＴＴＲの比較図", "アベイラビリティの比較図"};
constexpr std::array<std::string_view, 4> kAxisTexts{"MTTFFs/MTBFu    ", "MTBFs/MTBFu     ",
                                                     "MTTRs/MTTRu     ", "AVAILABILITY (%)"};

constexpr std::string_view kTitle = "修理系モデルのシステム信頼性";
constexpr std::string_view kProgram = "ZAVI0303";

constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kBrown{192, 64, 0};
constexpr Rgb kTitleGreen{0, 192, 0};

// Colours by configuration (rows) and chart (columns).
constexpr std::array<std::array<Rgb, 4>, kConfigurationCount> kColors{{
    {kBlue, kBlue, kBlue, kBlue},
    {kRed, kRed, kBlue, kRed},
    {kRed, kRed, kMagenta, kMagenta},
    {kRed, kGreen, kGreen, kGreen},
    {kRed, kGreen, kCyan, kCyan},
    {kBrown, kBrown, kBrown, kBrown},
    {kBlack, kBlack, kBlack, kBlack},
    {kMagenta, kMagenta, kBlue, kMagenta},
    {kMagenta, kMagenta, kMagenta, kGreen},
}};

// Inclusive bounds, with the status to report below and above them.
struct Limits {
    float low;
    float high;
    SysrelStatus below;
    SysrelStatus above;
};

// The MTTFF and MTBF tops share the same limits; the final return is reached only for a value
// outside the enum.
Limits limitsOf(RepairableField field) {
    switch (field) {
        case RepairableField::MaximumRho:
            return {0.02f, 50.0f, SysrelStatus::RhoBelowRange, SysrelStatus::RhoAboveRange};
        case RepairableField::MttffTop:
        case RepairableField::MtbfTop:
            return {2.0f, 4000.0f, SysrelStatus::TopBelowRange, SysrelStatus::RatioTopAboveRange};
        case RepairableField::MttrTop:
            return {2.0f, 5.0f, SysrelStatus::TopBelowRange, SysrelStatus::MttrTopAboveRange};
        case RepairableField::AvailabilityBottom:
            return {10.0f, 99.999f, SysrelStatus::AvailabilityBelowRange,
                    SysrelStatus::AvailabilityAboveRange};
    }
    return {0, 0, SysrelStatus::Ok, SysrelStatus::Ok};
}

std::size_t chartIndex(RepairableChart chart) {
    // Mttff (1) becomes 0 and Availability (4) becomes 3.
    return static_cast<std::size_t>(chart) - 1;
}

// Texts that would run into the lines beside them on the character grid (the legend names, the
// vertical labels and the date) are printed whole in a narrower font from their cell.
constexpr double kNarrowFont = 0.75;

void printNarrow(DrawingSurface& s, double row, double col, Rgb color, std::string_view text) {
    // The current font is saved and restored after printing, so the following text keeps its full
    // size; the fore colour is left changed.
    const FontSpec font = s.font();
    FontSpec narrow = font;
    narrow.pointSize *= kNarrowFont;
    s.setFont(narrow);
    s.setForeColor(color);
    Locate(s, row, col);
    s.print(text, true);
    s.setFont(font);
}

// The horizontal label of k·ρmax/5.
std::string rhoLabel(double value, float maximumRho) {
    // A ρmax below 10 gets three decimals and a larger one two: ρmax 5 labels 1.000 at one fifth,
    // and ρmax 50 labels 10.00.
    return formatPicture(value, maximumRho < 10 ? "#0.000" : "##0.00");
}

void drawFrameAndGrid(DrawingSurface& s) {
    // The frame is 250 units each way, with short ticks every 5 units on all four sides and full
    // grid lines every 50, matching the five label steps.
    s.setDrawWidth(2);
    s.line(350, 78, 600, 328, kBlack, LineMode::Box);
    s.setDrawWidth(1);
    for (int t = 0; t <= 250; t += 5) {
        s.line(350, 328 - t, 352, 328 - t, kBlack);
        s.line(600, 328 - t, 598, 328 - t, kBlack);
        s.line(350 + t, 328, 350 + t, 326, kBlack);
        s.line(350 + t, 78, 350 + t, 80, kBlack);
    }
    for (int t = 0; t <= 250; t += 50) {
        s.line(350, 328 - t, 600, 328 - t, kBlack);
        s.line(350 + t, 328, 350 + t, 78, kBlack);
    }
}

void drawCurve(DrawingSurface& s, int fType, float maximumRho, RepairableChart chart,
               const VerticalRange& range) {
    // The chart number is the IGr argument of FNc.
    const int iGr = static_cast<int>(chart);
    const bool ratioChart = chart == RepairableChart::Mttff || chart == RepairableChart::Mtbf;
    const Rgb color = curveColor(fType, chart);
    const double span = static_cast<double>(range.top) - range.bottom;
    bool penUp = true;
    int previousX = 0;
    int previousY = 0;
    for (int k = 0; k <= 100; ++k) {
        // There are 101 samples from 0 to ρmax, and x advances 2.5 units per sample, so k = 100
        // lands on the right edge at 600.
        float rho = static_cast<float>(k * static_cast<double>(maximumRho) / 100);
        // The ratio formulas divide by ρ, so k = 0 uses 0.0001 instead of zero; that point is only
        // computed, because the test below skips it.
        if (k == 0 && ratioChart) {
            rho = 0.0001f;
        }
        const float v = FNc(fType, rho, iGr);
        const int x = 350 + static_cast<int>(std::floor(2.5 * k + 0.5));
        // In floating point: near ρ = 0 the ratios reach 10^5 and beyond.
        const double y =
            328 - std::floor(250 * (static_cast<double>(v) - range.bottom) / span + 0.5);
        // A point outside the frame, or NaN, which fails both comparisons, lifts the pen, so the
        // next point inside starts with a dot instead of a line from outside.
        if (!(y >= 78 && y <= 328) || (k == 0 && ratioChart)) {
            penUp = true;
            continue;
        }
        const int yi = static_cast<int>(y);
        if (k == 0 || penUp) {
            s.point(x, yi, color);
        } else {
            s.line(previousX, previousY, x, yi, color);
        }
        previousX = x;
        previousY = yi;
        penUp = false;
    }
}

}  // namespace

std::string_view configurationName(int fType) {
    return fType >= 1 && fType <= kConfigurationCount ? kNames[fType - 1] : std::string_view{};
}

std::string_view repairableChartName(RepairableChart chart) {
    return kChartNames[chartIndex(chart)];
}

std::string_view repairableAxisText(RepairableChart chart) {
    return kAxisTexts[chartIndex(chart)];
}

// Each formula is computed in double from ρ and narrowed to float. Examples: configuration 1's
// availability at ρ = 1 is 100 / 2 = 50, and configuration 2's MTTFF ratio at ρ = 0.5 is 1.5 + 1 =
// 2.5.
float FNc(int fType, float rho, int iGr) {
    const double r = rho;
    const double r2 = r * r;
    const double r3 = r2 * r;
    switch (iGr) {
        case 1:  // MTTFF ratio
            switch (fType) {
                case 1:
                    return 1;
                case 2:
                case 3:
                case 4:
                case 5:
                    return static_cast<float>(1.5 + 0.5 / r);
                case 6:
                    return static_cast<float>(1.83333 + 1.16667 / r + 0.33333 / r2);
                case 7:
                    return static_cast<float>(0.83333 + 0.16667 / r);
                case 8:
                case 9:
                    return static_cast<float>(2 + 1 / r);
            }
            break;
        case 2:  // MTBF ratio
            switch (fType) {
                case 1:
                    return 1;
                case 2:
                case 3:
                    return static_cast<float>(1 + 0.5 / r);
                case 4:
                case 5:
                    return static_cast<float>(1.5 + 0.5 / r);
                case 6:
                    return static_cast<float>(1 + 1 / r + 0.33333 / r2);
                case 7:
                    return static_cast<float>(0.5 + 0.16667 / r);
                case 8:
                case 9:
                    return static_cast<float>(1 + 1 / r);
            }
            break;
        case 3:  // MTTR ratio
            switch (fType) {
                case 1:
                case 2:
                case 8:
                    return 1;
                case 3:
                case 9:
                    return 0.5f;
                case 4:
                    return 2;
                case 5:
                    return 1.5f;
                case 6:
                    return static_cast<float>(0.33333);
                case 7:
                    return static_cast<float>(0.5 + 0.16667 * r);
            }
            break;
        case 4:  // availability, percent
            switch (fType) {
                case 1:
                    return static_cast<float>(100 / (1 + r));
                case 2:
                    return static_cast<float>(100 * (1 + 2 * r) / (1 + 2 * r + 2 * r2));
                case 3:
                    return static_cast<float>(100 * (1 + 2 * r) / (1 + 2 * r + r2));
                case 4:
                    return static_cast<float>(100 * (1 + 3 * r) / (1 + 3 * r + 4 * r2));
                case 5:
                    return static_cast<float>(100 * (1 + 3 * r) / (1 + 3 * r + 3 * r2));
                case 6:
                    return static_cast<float>(100 * (1 + 3 * r + 3 * r2) /
                                              (1 + 3 * r + 3 * r2 + r3));
                case 7:
                    return static_cast<float>(100 * (1 + 3 * r) / (1 + 3 * r + 3 * r2 + r3));
                case 8:
                    return static_cast<float>(100 * (1 + r) / (1 + r + r2));
                case 9:
                    return static_cast<float>(100 * (1 + r) / (1 + r + 0.5 * r2));
            }
            break;
    }
    return 0;
}

SysrelStatus checkRepairableValue(RepairableField field, float value) {
    const Limits limits = limitsOf(field);
    // The negated test reports NaN as below the range; ρmax 0.01 is below, 60 is above and 50
    // passes.
    if (!(value >= limits.low)) {
        return limits.below;
    }
    return value > limits.high ? limits.above : SysrelStatus::Ok;
}

FieldCheck checkRepairableField(RepairableField field, std::string_view text) {
    const double read = readLeadingNumber(text);
    float value = 0;
    if (const auto single = toFloat32(read)) {
        value = *single;
    } else {
        // A double beyond the float range becomes an infinity of its sign and then fails the high
        // or low bound.
        value = read > 0 ? INFINITY : -INFINITY;
    }
    return {checkRepairableValue(field, value), value};
}

SysrelStatus checkRepairableSettings(const RepairableSettings& settings) {
    // ρmax is checked first; with automatic axes the manual fields are ignored, and the ρmax
    // status (Ok) is returned.
    if (const SysrelStatus rho =
            checkRepairableValue(RepairableField::MaximumRho, settings.maximumRho);
        rho != SysrelStatus::Ok || settings.automaticAxes) {
        return rho;
    }
    // The checks run in this order, and only the first failure is reported.
    const std::array<std::pair<RepairableField, float>, 4> manual{{
        {RepairableField::MttffTop, settings.mttffTop},
        {RepairableField::MtbfTop, settings.mtbfTop},
        {RepairableField::MttrTop, settings.mttrTop},
        {RepairableField::AvailabilityBottom, settings.availabilityBottom},
    }};
    for (const auto& [field, value] : manual) {
        if (const SysrelStatus status = checkRepairableValue(field, value);
            status != SysrelStatus::Ok) {
            return status;
        }
    }
    return SysrelStatus::Ok;
}

VerticalRange verticalRange(const RepairableSettings& settings, RepairableChart chart) {
    const float rhoMax = settings.maximumRho;
    const bool automatic = settings.automaticAxes;
    switch (chart) {
        case RepairableChart::Mttff:
            if (!automatic) {
                return {0, settings.mttffTop};
            }
            // Example: ρmax = 4 gives FNc(8, 2, 1) = 2 + 0.5 = 2.5; ρmax = 1 gives configuration 6
            // at 0.5, about 5.5.
            return {0, rhoMax > 2 ? FNc(8, rhoMax / 2, 1) : FNc(6, rhoMax / 2, 1)};
        case RepairableChart::Mtbf:
            if (!automatic) {
                return {0, settings.mtbfTop};
            }
            // Example: ρmax = 4 gives FNc(4, 2, 2) = 1.5 + 0.25 = 1.75.
            return {0, rhoMax > 2.186 ? FNc(4, rhoMax / 2, 2) : FNc(6, rhoMax / 2, 2)};
        case RepairableChart::Mttr:
            if (!automatic) {
                return {0, settings.mttrTop};
            }
            // A ρmax below 10 gives 2.5, and ρmax = 25 gives 4.5.
            return {0, static_cast<float>(2.5 + std::floor(rhoMax / 10.0))};
        case RepairableChart::Availability:
            if (!automatic) {
                return {settings.availabilityBottom, 100};
            }
            // The bottom is configuration 6's availability at 1.3ρmax: ρmax = 1 gives about 81.9.
            return {FNc(6, static_cast<float>(1.3 * rhoMax), 4), 100};
    }
    return {};
}

Rgb curveColor(int fType, RepairableChart chart) {
    if (fType < 1 || fType > kConfigurationCount) {
        // An FType outside 1..9 gets black rather than an out-of-range row.
        return kBlack;
    }
    return kColors[fType - 1][chartIndex(chart)];
}

std::string headerDate(std::chrono::system_clock::time_point time) {
    // localtime_r is the POSIX conversion to local time.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // "mm-dd-yyyy" takes 10 characters plus the terminator, which fits in 16.
    char text[16];
    std::strftime(text, sizeof text, "%m-%d-%Y", &local);
    return text;
}

void drawRepairableHeader(DrawingSurface& s, Rgb color, bool printTitle, std::string_view date) {
    s.setDrawWidth(1);
    s.setDrawStyle(DrawStyle::Solid);
    // The box covers the whole 640 by 384 area; the band below y 47 has dividers at x 112 and 544,
    // for the program, the title and the date.
    s.line(0, 0, 639, 383, color, LineMode::Box);
    s.line(0, 47, 639, 47, color);
    s.line(112, 0, 112, 47, color);
    s.line(544, 0, 544, 47, color);
    if (printTitle) {
        PrintAt(s, 2, 27, kTitleGreen, kTitle);
    }
    PrintAt(s, 2, 4, kBlue, kProgram);
    printNarrow(s, 2, 71, kBlue, date);
}

void drawRepairableChart(DrawingSurface& s, const RepairableSettings& settings,
                         RepairableChart chart, std::string_view date) {
    drawRepairableHeader(s, kBlack, true, date);
    PrintAt(s, 5, 2, kBlue, "［　" + std::string(repairableChartName(chart)) + "　］");
    for (int j = 1; j <= kConfigurationCount; ++j) {
        if (settings.selected[j - 1]) {
            // Configuration j keeps row j + 6 and a line at y 16j + 88 whether or not the others
            // are selected.
            printNarrow(s, j + 6, 7, kBlack, configurationName(j));
            s.line(230, 16 * j + 88, 255, 16 * j + 88, curveColor(j, chart));
        }
    }
    // The frame comes before the labels and curves, so the curves lie over the grid.
    drawFrameAndGrid(s);

    const VerticalRange range = verticalRange(settings, chart);
    for (int k = 0; k <= 5; ++k) {
        // k = 2 prints at column 44 + floor(12.5) = 56.
        PrintAt(s, 22, 44 + std::floor(6.25 * k), kBlack,
                rhoLabel(k * static_cast<double>(settings.maximumRho) / 5, settings.maximumRho));
    }
    PrintAt(s, 23, 71, kBrown, "→　ρ");
    for (int i = 0; i <= 5; ++i) {
        // The labels run from the bottom value at row 21 up to the top at row 6; a range of 0..2.5
        // reads 0.0000, 0.5000, …, 2.5000.
        const double value = range.bottom + i * (static_cast<double>(range.top) - range.bottom) / 5;
        printNarrow(s, 21 - std::floor(3.125 * i), 37, kBlack, formatPicture(value, "###0.0000"));
    }
    PrintAt(s, 4, 34, kBrown, repairableAxisText(chart));
    PrintAt(s, 5, 35, kBrown, "↑");

    // The curves are drawn last, in configuration order, so later configurations overdraw earlier
    // ones where they cross.
    for (int j = 1; j <= kConfigurationCount; ++j) {
        if (settings.selected[j - 1]) {
            drawCurve(s, j, settings.maximumRho, chart, range);
        }
    }
}

}  // namespace zavi
