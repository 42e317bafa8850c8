#pragma once
// The state of a distribution demonstration and the frame's operations on it, shared by every
// distribution: the parameter texts as typed, the confirmed sets with their characteristic
// values, the clear command, the conversions of the summary window and the four-chart layout.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "demos/core/demo_description.h"
#include "demos/core/gr_lib.h"

namespace zavi {

// The colours of sets 1 to 4: blue, purple, red and dark green.
inline constexpr std::array<std::uint32_t, kDemoSets> kDemoSetColors{
    grColor(0, 0, 255), grColor(128, 0, 128), grColor(255, 0, 0), grColor(0, 128, 0)};

// One typed parameter: empty, or a value that passes the rule. Numbers are read by their leading
// decimal part ("inf", "nan" and "0x10" are not numbers and read as 0); a value beyond single
// precision is refused.
struct ParameterCheck {
    DemoStatus status = DemoStatus::Ok;
    bool empty = false;
    float value = 0;
};
ParameterCheck checkParameter(std::string_view text, ParameterRule rule);

// Where "入力終了" stopped.
struct ConfirmResult {
    DemoStatus status = DemoStatus::Ok;
    int row = 0;     // 1..4 of the refused box (0 for a refusal of the whole input)
    int column = 0;  // 0-based column of the refused box
};

class DemoState {
  public:
    explicit DemoState(const DemoDescription& description) : description_(&description) {}

    const DemoDescription& description() const { return *description_; }

    // The parameter texts by set (0-based) and column, exactly as typed.
    std::array<std::array<std::string, kDemoMaxParameters>, kDemoSets> texts;

    // The number of complete sets (0: no parameters yet).
    int count() const { return count_; }
    const DemoSet& set(int k) const { return sets_.at(static_cast<std::size_t>(k)); }  // 1..4
    std::span<const DemoSet> confirmedSets() const {
        return {sets_.data() + 1, static_cast<std::size_t>(count_)};
    }

    // "入力終了": every box of each column validated from row 1 down to its first empty box;
    // the sets counted, characterised and their ranges checked. On a refusal nothing is changed
    // but the refused box's text, which is emptied.
    ConfirmResult confirm();

    // "パラメータのクリア": no sets, every text empty, every value 0.
    void clear();

  private:
    const DemoDescription* description_;
    int count_ = 0;
    std::array<DemoSet, kDemoSets + 1> sets_{};  // index 0 is scratch
};

// Percent point typed -> upper probability.
DemoConversion convertTime(const DemoDescription& description, const DemoSet& set,
                           std::string_view text);
// Upper probability typed in percent ("5%" is 5 %) -> percent point.
DemoConversion convertProbability(const DemoDescription& description, const DemoSet& set,
                                  std::string_view text);
// The checks of the two boxes on Enter.
DemoStatus checkTimeText(const DemoDescription& description, const DemoSet& set,
                         std::string_view text);
DemoStatus checkProbabilityText(const DemoDescription& description, std::string_view text);

// The summary window's four characteristic values, formatted.
std::array<std::string, 4> characteristicTexts(const DemoDescription& description,
                                               const DemoSet& set);
// "パラメータは" + n + "組です".
std::string setCountText(int count);

// The chart window's layout: sw by sh twips, texts measured on the target (its font size in
// points). RangeNotFinite when the sets give no finite range.
DemoStatus buildDemoChart(GrLib92& gr, const DrawingSurface& target,
                          const DemoDescription& description, std::span<const DemoSet> sets,
                          GrAxisMode axis, double sw, double sh);

}  // namespace zavi
