#pragma once
// The settings of a probability-plot analysis, the settings screen's texts, and its checks.
// The windows show what settingsForm gives, and hand the controls' contents back to
// confirmSettings when the user presses "設定完了".

#include <span>
#include <string>
#include <string_view>

#include "plotting/core/plot_messages.h"
#include "workbench/core/reliability_data_set.h"

namespace zavi {

enum class GammaMode { Automatic, Manual };
enum class Weighting : int { None = 1, Weighted = 2 };

// Result panel position on the paper (the index of the "ラベル表示" list).
enum class LabelPosition : int { Hidden = 0, TopLeft = 1, BottomRight = 2 };

struct AnalysisSettings {
    std::string title = "ＺＡＶＩ．０８０１";
    DataForm dataForm = DataForm::CensoredWithCounts;
    float xMin = 0.1F;
    float xMax = 500.0F;
    std::string unit = "hr";
    int yRange = 4;  // 1..5, the index of the "Ｙ軸  目盛り" list + 1
    LabelPosition labelPosition = LabelPosition::TopLeft;
    GammaMode gammaMode = GammaMode::Manual;
    float gamma = 0.0F;  // the location parameter in manual mode
    TieRule tieRule = TieRule::Pessimistic;
    Weighting weighting = Weighting::None;
    float confidence = 80.0F;  // percent; 0 (and 100) draw no confidence band
    std::string censorMark{ReliabilityDataSet::defaultCensorMark};
    int exactRankLimit = 100;  // exact median ranks up to this many records

    // The start-up defaults of the Weibull plot (ZAVI0801).
    static AnalysisSettings weibullDefaults() { return {}; }

    friend bool operator==(const AnalysisSettings&, const AnalysisSettings&) = default;

    // True when the level asks for a band: strictly between 0 and 100 (at 100 % the band has
    // no width).
    bool confidenceBandRequested() const { return confidence > 0.0F && confidence < 100.0F; }
};

// The data form, censor mark and tie rule belong to the data set too (its preparation uses
// them); the program copies them there whenever the settings are confirmed.
void applyToDataSet(const AnalysisSettings& settings, ReliabilityDataSet& data);

// A time axis from xMin to xMax exists only for finite 0 < xMin < xMax.
bool validTimeRange(float xMin, float xMax);

// ---------------------------------------------------------------------------------------------
// Settings screen ZV080100

// The controls of the settings screen, in the order Enter moves the focus through them.
enum class SettingsControl {
    Text1,    // title
    Text8,    // data form
    Text3,    // X minimum
    Text2,    // X maximum
    Text4,    // unit
    List1,    // Y-axis range
    List2,    // result panel position
    Option3,  // γ mode (no Enter stop of its own)
    Text5,    // γ value
    Option1,  // tie rule
    Option2,  // weighting
    Text6,    // confidence level
    Text7,    // censor mark
    Done,     // the button "設定完了"
};

// Where Enter in a control moves the focus: Text1, Text8, Text3, Text2, Text4, List1, List2,
// Text5, Option1, Option2, Text6, Text7, "設定完了". Option3 moves on to Text5; Text5 is
// skipped while it is disabled (automatic γ).
SettingsControl nextFocus(SettingsControl control, bool gammaAutomatic);

// The contents of the settings screen's controls.
struct SettingsForm {
    std::string title;            // Text1
    std::string dataForm;         // Text8
    std::string xMin;             // Text3
    std::string xMax;             // Text2
    std::string unit;             // Text4
    int yRangeIndex = 3;          // List1
    int labelPositionIndex = 1;   // List2
    bool gammaAutomatic = false;  // Option3(0) "自動計算" selected (Text5 disabled)
    std::string gamma;            // Text5
    bool pessimistic = true;      // Option1(0) "悲観法" selected
    bool noWeighting = true;      // Option2(0) "行わない" selected
    std::string confidence;       // Text6
    std::string censorMark;       // Text7
};

// What each control shows when the screen opens: the data form as a whole number; the X range,
// γ and the level as their shortest decimal text (0.1 shows as ".1"); γ as "自動計算" in
// automatic mode; the level as "表示なし" when it is 0.
SettingsForm settingsForm(const AnalysisSettings& settings);

inline constexpr std::string_view kAutomaticGammaText = "自動計算";
inline constexpr std::string_view kNoBandText = "表示なし";

// Text5 losing the focus: "A" or "自動計算" switch to automatic mode, any other text to manual.
bool gammaTextMeansAutomatic(std::string_view text5);
// Text6 losing the focus: a level reading as 0 shows "表示なし"; other texts stay as typed.
std::string confidenceTextOnLeave(std::string_view text6);

// Label15 shows dataFormCaptionForText(Text8) (reliability_data_set.h).

// The items of List1 ("◎Ｙ軸  目盛り ") and List2 ("◎ラベル表示   ").
std::span<const std::string_view> yRangeListItems();
std::span<const std::string_view> labelPositionListItems();

// The help panel's lines for a control (13 lines at most; an empty text is a blank line).
// Option buttons of one frame share their frame's lines. Done has none.
std::span<const std::string_view> settingsHelpLines(SettingsControl control);

struct SettingsConfirmation {
    InputError error = InputError::None;            // the refusal (its message, inputErrorText)
    SettingsControl focus = SettingsControl::Done;  // the control that gets the focus when refused
    bool normalizeData = false;  // stored and not the first confirmation: run normalizeForForm

    bool ok() const { return error == InputError::None; }
};

// "設定完了": reads the controls in the screen's order and stores each value as it goes; the
// first refused value stops it with its status (what was stored before stays):
//  1. title;
//  2. the data form, rounded to a whole number, 1..4 ("データ形式エラー");
//  3. X minimum (finite, above 0) and maximum (finite, above the minimum), unit;
//  4. γ in manual mode (a finite single-precision number);
//  5. the confidence level, 0..100 ("０～１００までの値を指定してください"); 0 switches the band
//     off, a level typed later switches it on again;
//  6. censor mark, Y range, panel position, tie rule, weighting.
// firstConfirmation: the first confirmation after start-up comes before any data exist, so the
// data need no adapting to the form.
SettingsConfirmation confirmSettings(const SettingsForm& form, AnalysisSettings& settings,
                                     bool firstConfirmation);

}  // namespace zavi
