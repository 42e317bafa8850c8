#pragma once
// The settings of a probability-plot analysis, the settings screen's texts, and its checks.
// The windows show what settingsForm gives, and hand the controls' contents back to
// confirmSettings when the user presses "設定完了".

#include <array>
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
    // The option chosen in a paper's own frame (SettingsScreen::choice), 1 or 2: on the
    // extreme-value paper 1 the distribution of maxima, 2 that of minima.
    int choice = 1;

    // The start-up defaults of the Weibull plot (ZAVI0801).
    static AnalysisSettings weibullDefaults() { return {}; }

    friend bool operator==(const AnalysisSettings&, const AnalysisSettings&) = default;

    // True when the level asks for a band: strictly between 0 and 100 (at 100 % the band has
    // no width).
    bool confidenceBandRequested() const { return confidence > 0.0F && confidence < 100.0F; }
};

// How a paper's time axis runs.
enum class TimeAxisKind { Logarithmic, Linear };

// The data form, censor mark and tie rule belong to the data set too (its preparation uses
// them); the program copies them there whenever the settings are confirmed.
void applyToDataSet(const AnalysisSettings& settings, ReliabilityDataSet& data);

// A time axis from xMin to xMax exists only for finite 0 < xMin < xMax (a linear one for finite
// xMin < xMax).
bool validTimeRange(float xMin, float xMax);
bool validTimeRange(float xMin, float xMax, TimeAxisKind kind);

// ---------------------------------------------------------------------------------------------
// Settings screen ZV080100

// The controls of the settings screen, in the order Enter moves the focus through them on the
// Weibull paper's screen.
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
    Option4,  // the paper's own choice (SettingsScreen::choice), after List1 where it exists
};

// A frame of option buttons of a paper's own, placed after the Y-axis list (the extreme-value
// paper's "分布の選択"): two options, the first selected at start (AnalysisSettings::choice).
struct ChoiceFrame {
    std::string_view title;
    std::array<std::string_view, 2> options;
    std::span<const std::string_view> help;  // the help panel's lines while it has the focus
};

// Where the settings screen puts its help panel.
enum class HelpPanelPlace {
    RightOfControls,  // a tall panel right of the controls
    LowerRight,       // from the middle of the screen, 45 % of its width by 40 % of its height
};

// What a paper's settings screen shows beyond the controls every paper has.
struct SettingsScreen {
    bool gammaFrame = true;         // "γパラメータ" with Option3 and Text5
    bool labelPositionList = true;  // List2 "ラベル表示"
    bool confidenceLevel = true;    // Text6 "信頼水準 (%)"
    bool dataForm = true;           // Text8 "データ形式" with Label15
    bool censorMark = true;         // Text7 "打切りマーク"
    const ChoiceFrame* choice = nullptr;
    HelpPanelPlace helpPanel = HelpPanelPlace::RightOfControls;

    // The Weibull paper's screen: every control, the help panel right of them.
    static const SettingsScreen& weibull();
};

// Where Enter in a control moves the focus. On the Weibull paper's screen: Text1, Text8, Text3,
// Text2, Text4, List1, List2, Text5, Option1, Option2, Text6, Text7, "設定完了"; Option3 moves on
// to Text5; Text5 is skipped while it is disabled (automatic γ). On a screen without the γ frame
// and the label list, List1 goes on to the choice frame, the tie and weighting options and
// Text6 when the screen has a choice frame, and straight to Text6 when it has none. Without the
// confidence level, the way goes from List1 through the tie and weighting options to Text7.
SettingsControl nextFocus(SettingsControl control, bool gammaAutomatic,
                          const SettingsScreen& screen = SettingsScreen::weibull());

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
    bool firstChoice = true;      // Option4(0) selected (the paper's own frame)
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
// Option buttons of one frame share their frame's lines. Done has none; Option4 has the lines of
// the screen's choice frame.
std::span<const std::string_view> settingsHelpLines(
    SettingsControl control, const SettingsScreen& screen = SettingsScreen::weibull());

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
//  3. X minimum (finite, above 0 on a logarithmic axis) and maximum (finite, above the
//     minimum), unit;
//  4. γ in manual mode (a finite single-precision number), where the screen has the γ frame;
//  5. the confidence level, 0..100 ("０～１００までの値を指定してください"); 0 switches the band
//     off, a level typed later switches it on again (where the screen has the box);
//  6. censor mark, Y range, panel position (where the screen has the list), the choice (where
//     it has the frame), tie rule, weighting.
// firstConfirmation: the first confirmation after start-up comes before any data exist, so the
// data need no adapting to the form.
SettingsConfirmation confirmSettings(const SettingsForm& form, AnalysisSettings& settings,
                                     bool firstConfirmation,
                                     const SettingsScreen& screen = SettingsScreen::weibull(),
                                     TimeAxisKind timeAxis = TimeAxisKind::Logarithmic);

}  // namespace zavi
