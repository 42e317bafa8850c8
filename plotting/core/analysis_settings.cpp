/*
 * Backs the analysis settings screen. settingsForm turns stored AnalysisSettings into control
 * texts. nextFocus, with nextOnTheWay and shown, moves Enter through the controls that a
 * SettingsScreen's flags leave in place, and the list-item and help-line getters feed the screen.
 * confirmSettings checks the form in screen order and stores each value as it goes, stopping at
 * the first refusal. applyToDataSet then carries the data form, censor mark and tie rule into the
 * data set.
 */
#include "plotting/core/analysis_settings.h"

#include <array>
#include <cmath>

#include "common/core/number_text.h"

namespace zavi {

namespace {

// Item i stands for yRange i + 1; the array's size also bounds yRangeIndex in confirmSettings, so
// adding an item widens the accepted range.
constexpr std::array<std::string_view, 5> kYRangeItems{
    "0.0001% --  0.5%", "0.001%  --  5.0%", "0.01%  -- 50.0%", "0.1%  -- 99.9%", "0.0001% -- 99.9%",
};

// Each item's index equals the LabelPosition value it selects; settingsForm and confirmSettings
// cast between them directly.
constexpr std::array<std::string_view, 3> kLabelPositionItems{
    "表示しない",
    "左上に表示",
    "右下に表示",
};

// The declared size of each help array sets how many lines its span yields; if the size exceeds
// the initializers, std::array fills the rest with empty views, which show as blank lines.
constexpr std::array<std::string_view, 3> kHelpText1{
    "【表題の設定】",
    "表題を変更する場合は３０文字",
    "以内で表題を入力して下さい。",
};
constexpr std::array<std::string_view, 8> kHelpText8{
    "【入力形式設定】",
    "入力形式は以下の４形式です。",
    " [1] 完全データ",
    " [2] 打切りデータ",
    " [3] 打切り(件数付き)データ",
    " [4] 区間データ",
    "",
    "1～4で入力形式を指定します。",
};
constexpr std::array<std::string_view, 4> kHelpText3{
    "【Ｘ軸 :最小値設定】",
    "Ｘ軸の最小値を変更します。",
    "任意の正の数字を入力すること",
    "ができます。",
};
constexpr std::array<std::string_view, 6> kHelpText2{
    "【Ｘ軸 :最大値設定】", "Ｘ軸の最大値を変更します。",   "任意の正の数字を入力すること",
    "ができます。",         "［最大値＞最小値］となるよう", "に設定して下さい。",
};
constexpr std::array<std::string_view, 4> kHelpText4{
    "【Ｘ軸 :単位設定】",
    "Ｘ軸の単位を変更します。",
    "５文字まで入力することができ",
    "ます。",
};
constexpr std::array<std::string_view, 8> kHelpList1{
    "【Ｙ軸 :目盛り設定】", "Ｙ軸目盛りは以下の５つの範囲",
    "から選択します。",     "0.0001% --  0.5%",
    " 0.001% --  5.0%",     "  0.01% -- 50.0%",
    "   0.1% -- 99.9%",     "0.0001% -- 99.9%",
};
constexpr std::array<std::string_view, 6> kHelpList2{
    "【ラベル表示設定】", "ラベル表示は以下の３形式から",
    "選択します。",       "表示しない",
    "左上に表示",         "右下に表示",
};
constexpr std::array<std::string_view, 11> kHelpOption1{
    "【タイデータ処理設定】",
    "タイデータがあった場合の処理",
    "について指定します。",
    "選択して下さい。",
    "悲観法",
    "楽観法",
    "",
    "悲観法は注目故障モードの順位",
    "を上げます。",
    "反対に楽観法は注目故障モード",
    "の順位を下げます。",
};
constexpr std::array<std::string_view, 6> kHelpOption2{
    "【重み付け設定】", "重み付け最小二乗法による", "重み付けを行うかどうかを選択",
    "します。",         "重み付けを行わない",       "重み付けを行う",
};
constexpr std::array<std::string_view, 7> kHelpOption3{
    "【γパラメータ設定】",
    "γの設定について指定します。",
    "選択して下さい。",
    "自動計算",
    "手動設定",
    "手動設定の場合、任意の値を",
    "入力することができます。",
};
constexpr std::array<std::string_view, 4> kHelpText5{
    "【γパラメータ設定】",
    "γを変更します。",
    "任意の値を入力することができ",
    "ます。",
};
constexpr std::array<std::string_view, 8> kHelpText6{
    "【信頼水準表示設定】",         "信頼水準表示を変更します。",
    "100%未満の任意の値(%)を入力",  "することができます。",
    "０を入力した場合は信頼水準の", "表示は行いません。",
    "完全データの場合のみ表示しま", "す。",
};
constexpr std::array<std::string_view, 4> kHelpText7{
    "【打切り記号設定】",
    "打切り記号を変更します。",
    "任意の文字を入力して下さい。",
    "（１文字）",
};

}  // namespace

// Only these three fields are copied; the axis, γ, weighting and level stay in the settings alone.
void applyToDataSet(const AnalysisSettings& settings, ReliabilityDataSet& data) {
    data.dataForm = settings.dataForm;
    data.censorMark = settings.censorMark;
    data.tieRule = settings.tieRule;
}

bool validTimeRange(float xMin, float xMax) {
    // isfinite rejects infinities, which would otherwise pass xMax > xMin; for example (0, 10)
    // fails because the logarithmic minimum must be above 0.
    return std::isfinite(xMin) && std::isfinite(xMax) && xMin > 0.0F && xMax > xMin;
}

bool validTimeRange(float xMin, float xMax, TimeAxisKind kind) {
    if (kind == TimeAxisKind::Logarithmic) {
        return validTimeRange(xMin, xMax);
    }
    // A linear axis accepts a zero or negative minimum, so (-5, 10) is valid here but not on a
    // logarithmic axis.
    return std::isfinite(xMin) && std::isfinite(xMax) && xMax > xMin;
}

const SettingsScreen& SettingsScreen::weibull() {
    // Built once on first use from the member defaults (every control shown, help panel on the
    // right); the returned reference lives for the whole program.
    static const SettingsScreen screen;
    return screen;
}

namespace {

// Declared ahead because nextFocus, defined before it, calls it.
SettingsControl nextOnTheWay(SettingsControl control, bool gammaAutomatic,
                             const SettingsScreen& screen);

// Only these three controls can be hidden by a flag; the γ and label controls are routed around by
// nextOnTheWay instead.
bool shown(SettingsControl control, const SettingsScreen& screen) {
    switch (control) {
        case SettingsControl::Text8:
            return screen.dataForm;
        case SettingsControl::Text6:
            return screen.confidenceLevel;
        case SettingsControl::Text7:
            return screen.censorMark;
        default:
            return true;
    }
}

}  // namespace

SettingsControl nextFocus(SettingsControl control, bool gammaAutomatic,
                          const SettingsScreen& screen) {
    SettingsControl next = nextOnTheWay(control, gammaAutomatic, screen);
    // Skips hidden controls one step at a time; it ends because Done is always shown and every
    // route reaches Done. On the extreme-value screen the route is List1, Option4, Option1,
    // Option2, Text6, Text7, Done.
    while (!shown(next, screen)) {
        next = nextOnTheWay(next, gammaAutomatic, screen);
    }
    return next;
}

namespace {

SettingsControl nextOnTheWay(SettingsControl control, bool gammaAutomatic,
                             const SettingsScreen& screen) {
    using C = SettingsControl;
    // This shortened route applies only when both the γ frame and the label list are absent; any
    // other screen uses the Weibull route below.
    if (!screen.gammaFrame && !screen.labelPositionList) {
        switch (control) {
            case C::List1:
            case C::List2:
            case C::Option3:
            case C::Text5:
                // List2, Option3 and Text5 do not exist on such a screen but are routed like
                // List1; with no choice frame and no level box this goes straight to Option1.
                return screen.choice ? C::Option4 : screen.confidenceLevel ? C::Text6 : C::Option1;
            case C::Option4:
                return C::Option1;
            case C::Option2:
                return screen.confidenceLevel ? C::Text6 : C::Text7;
            default:
                break;  // the rest of the way is the Weibull screen's
        }
    }
    switch (control) {
        case C::Text1:
            return C::Text8;
        case C::Text8:
            return C::Text3;
        case C::Text3:
            return C::Text2;
        case C::Text2:
            return C::Text4;
        case C::Text4:
            return C::List1;
        case C::List1:
            return C::List2;
        case C::List2:
            // Automatic γ disables Text5, so the focus jumps over it to the tie options.
            return gammaAutomatic ? C::Option1 : C::Text5;
        case C::Option3:
            return gammaAutomatic ? C::Option1 : C::Text5;
        case C::Text5:
        case C::Option4:
            return C::Option1;
        case C::Option1:
            return C::Option2;
        case C::Option2:
            return C::Text6;
        case C::Text6:
            return C::Text7;
        case C::Text7:
        case C::Done:
            return C::Done;
    }
    // Reached only by a value outside the enumerators, since the switch names every one.
    return C::Done;
}

}  // namespace

SettingsForm settingsForm(const AnalysisSettings& settings) {
    SettingsForm form;
    form.title = settings.title;
    // Shows the enumerator's underlying number, which is the same text the user types into Text8.
    form.dataForm = std::to_string(static_cast<int>(settings.dataForm));
    form.xMin = shortestNumber(settings.xMin);
    form.xMax = shortestNumber(settings.xMax);
    form.unit = settings.unit;
    // yRange 1..5 becomes list index 0..4; the default 4 gives 3, the same as SettingsForm's
    // default.
    form.yRangeIndex = settings.yRange - 1;
    form.labelPositionIndex = static_cast<int>(settings.labelPosition);
    form.gammaAutomatic = settings.gammaMode == GammaMode::Automatic;
    form.gamma =
        form.gammaAutomatic ? std::string(kAutomaticGammaText) : shortestNumber(settings.gamma);
    // Any value other than 2 selects the first option, so a stray 0 still shows as the first.
    form.firstChoice = settings.choice != 2;
    form.pessimistic = settings.tieRule == TieRule::Pessimistic;
    form.noWeighting = settings.weighting == Weighting::None;
    // Only exactly 0 shows the no-band text; 100 shows as a number even though no band is drawn.
    form.confidence = settings.confidence == 0.0F ? std::string(kNoBandText)
                                                  : shortestNumber(settings.confidence);
    form.censorMark = settings.censorMark;
    return form;
}

bool gammaTextMeansAutomatic(std::string_view text5) {
    // Exact match only: "a" or " A" leave manual mode.
    return text5 == "A" || text5 == kAutomaticGammaText;
}

std::string confidenceTextOnLeave(std::string_view text6) {
    if (readLeadingNumber(text6) == 0.0) {
        return std::string(kNoBandText);
    }
    return std::string(text6);
}

std::span<const std::string_view> yRangeListItems() {
    return kYRangeItems;
}
std::span<const std::string_view> labelPositionListItems() {
    return kLabelPositionItems;
}

std::span<const std::string_view> settingsHelpLines(SettingsControl control,
                                                    const SettingsScreen& screen) {
    using C = SettingsControl;
    switch (control) {
        case C::Option4:
            return screen.choice ? screen.choice->help : std::span<const std::string_view>{};
        case C::Text1:
            return kHelpText1;
        case C::Text8:
            return kHelpText8;
        case C::Text3:
            return kHelpText3;
        case C::Text2:
            return kHelpText2;
        case C::Text4:
            return kHelpText4;
        case C::List1:
            return kHelpList1;
        case C::List2:
            return kHelpList2;
        case C::Option3:
            return kHelpOption3;
        case C::Text5:
            return kHelpText5;
        case C::Option1:
            return kHelpOption1;
        case C::Option2:
            return kHelpOption2;
        case C::Text6:
            return kHelpText6;
        case C::Text7:
            return kHelpText7;
        case C::Done:
            return {};
    }
    return {};
}

SettingsConfirmation confirmSettings(const SettingsForm& form, AnalysisSettings& settings,
                                     bool firstConfirmation, const SettingsScreen& screen,
                                     TimeAxisKind timeAxis) {
    // A refusal carries only the error and the focus; normalizeData stays false.
    auto refuse = [](InputError error, SettingsControl focus) {
        SettingsConfirmation c;
        c.error = error;
        c.focus = focus;
        return c;
    };

    // Stored before any check, so a later refusal still keeps the new title.
    settings.title = form.title;

    const auto dataForm = dataFormFromText(form.dataForm);
    if (!dataForm) {
        return refuse(InputError::DataForm, SettingsControl::Text8);
    }
    settings.dataForm = *dataForm;

    // A paper needs a time axis: minimum < maximum, both within single precision, and on a
    // logarithmic axis 0 < minimum.
    const auto xMin = toFloat32(readLeadingNumber(form.xMin));
    // The negated test also refuses a NaN reading. For example, "0" on a logarithmic axis is
    // refused with the focus on Text3, while on a linear axis it passes.
    if (!xMin || !(*xMin > 0.0F || timeAxis == TimeAxisKind::Linear)) {
        return refuse(InputError::XMinNotPositive, SettingsControl::Text3);
    }
    const auto xMax = toFloat32(readLeadingNumber(form.xMax));
    // xMin is stored only after xMax passes too, so refusing the maximum leaves both old values in
    // place.
    if (!xMax || !(*xMax > *xMin)) {
        return refuse(InputError::XMaxNotAboveMinimum, SettingsControl::Text2);
    }
    settings.xMin = *xMin;
    settings.xMax = *xMax;
    settings.unit = form.unit;

    // Without the γ frame the paper has no location parameter: always 0.
    settings.gammaMode =
        form.gammaAutomatic && screen.gammaFrame ? GammaMode::Automatic : GammaMode::Manual;
    if (!screen.gammaFrame) {
        settings.gamma = 0.0F;
    } else if (settings.gammaMode == GammaMode::Manual) {
        const auto gamma = toFloat32(readLeadingNumber(form.gamma));
        if (!gamma) {
            return refuse(InputError::GammaValue, SettingsControl::Text5);
        }
        settings.gamma = *gamma;
    }

    // The level is read on every confirmation: "表示なし" (or 0) keeps the band off, and a level
    // typed after it switches the band on again.
    if (screen.confidenceLevel) {
        const double confidence = readLeadingNumber(form.confidence);
        // The negated range test also refuses NaN. For example, 120 is refused with the focus on
        // Text6, while 0 is accepted and confidenceBandRequested then reads false.
        if (!(confidence >= 0.0 && confidence <= 100.0)) {
            return refuse(InputError::ConfidenceRange, SettingsControl::Text6);
        }
        settings.confidence = float(confidence);
    }

    settings.censorMark = form.censorMark;
    // An index outside 0..4, such as -1 for no selection, silently keeps the previous yRange.
    if (form.yRangeIndex >= 0 && form.yRangeIndex < static_cast<int>(kYRangeItems.size())) {
        settings.yRange = form.yRangeIndex + 1;
    }
    // Without the list on screen, the stored position is left untouched.
    if (screen.labelPositionList && form.labelPositionIndex >= 0 &&
        form.labelPositionIndex < static_cast<int>(kLabelPositionItems.size())) {
        settings.labelPosition = static_cast<LabelPosition>(form.labelPositionIndex);
    }
    if (screen.choice) {
        // Stored only where the screen has the frame, as 1 for the first option and 2 for the
        // second.
        settings.choice = form.firstChoice ? 1 : 2;
    }
    settings.tieRule = form.pessimistic ? TieRule::Pessimistic : TieRule::Optimistic;
    settings.weighting = form.noWeighting ? Weighting::None : Weighting::Weighted;

    SettingsConfirmation done;
    // Every check has passed; the data are adapted to the form on every confirmation but the
    // first.
    done.normalizeData = !firstConfirmation;
    return done;
}

}  // namespace zavi
