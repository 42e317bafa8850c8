/*
 * Tests the analysis settings: the Weibull defaults, how settings appear in the form's text
 * controls, the rules run when a control loses focus or Enter is pressed, and the help panel
 * texts. The tests also cover confirmSettings, which reads the form back into AnalysisSettings
 * control by control and stops at the first refused value. validForm gives a form that passes.
 * Each refusal case therefore changes exactly one control. It can then check which earlier
 * controls were already stored and which later ones were not.
 */
#include "plotting/core/analysis_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/core/text_codec.h"

namespace zavi {
namespace {

// Pins every default field; the form tests below rely on these exact values, such as yRange 4 and
// TopLeft.
TEST(AnalysisSettings, WeibullDefaults) {
    const AnalysisSettings s = AnalysisSettings::weibullDefaults();
    EXPECT_EQ(s.title, "ＺＡＶＩ．０８０１");
    EXPECT_EQ(s.dataForm, DataForm::CensoredWithCounts);
    EXPECT_EQ(s.xMin, 0.1F);
    EXPECT_EQ(s.xMax, 500.0F);
    EXPECT_EQ(s.unit, "hr");
    EXPECT_EQ(s.yRange, 4);
    EXPECT_EQ(s.labelPosition, LabelPosition::TopLeft);
    EXPECT_EQ(s.gammaMode, GammaMode::Manual);
    EXPECT_EQ(s.gamma, 0.0F);
    EXPECT_EQ(s.tieRule, TieRule::Pessimistic);
    EXPECT_EQ(s.weighting, Weighting::None);
    EXPECT_EQ(s.confidence, 80.0F);
    EXPECT_EQ(s.censorMark, "o");
    EXPECT_EQ(s.exactRankLimit, 100);
}

TEST(SettingsForm, ControlsShowTheSettings) {
    AnalysisSettings s = AnalysisSettings::weibullDefaults();
    SettingsForm form = settingsForm(s);
    // Numbers appear in their short text: 0.1 shows as ".1" and 500 without a decimal point.
    EXPECT_EQ(form.dataForm, "3");
    EXPECT_EQ(form.xMin, ".1");
    EXPECT_EQ(form.xMax, "500");
    EXPECT_EQ(form.gamma, "0");
    EXPECT_EQ(form.confidence, "80");
    // The list index is one below yRange: yRange 4 is index 3, and index 4 is read back as yRange
    // 5 when confirming.
    EXPECT_EQ(form.yRangeIndex, 3);
    EXPECT_EQ(form.labelPositionIndex, 1);
    EXPECT_FALSE(form.gammaAutomatic);

    // Automatic γ and a confidence of 0 each replace the number with a fixed text instead of the
    // stored value.
    s.gammaMode = GammaMode::Automatic;
    s.confidence = 0.0F;
    form = settingsForm(s);
    EXPECT_EQ(form.gamma, "自動計算");
    EXPECT_TRUE(form.gammaAutomatic);
    EXPECT_EQ(form.confidence, "表示なし");
}

TEST(SettingsForm, FocusLeavingRules) {
    // Only an upper-case A or the full automatic text mean automatic; a lower-case a does not.
    EXPECT_TRUE(gammaTextMeansAutomatic("A"));
    EXPECT_TRUE(gammaTextMeansAutomatic("自動計算"));
    EXPECT_FALSE(gammaTextMeansAutomatic("a"));
    EXPECT_FALSE(gammaTextMeansAutomatic("12"));
    // Zero and any text that is not a number both become the no-display text when focus leaves.
    EXPECT_EQ(confidenceTextOnLeave("0"), "表示なし");
    EXPECT_EQ(confidenceTextOnLeave("abc"), "表示なし");
    EXPECT_EQ(confidenceTextOnLeave("90"), "90");
    // The data-form number is rounded before lookup and leading spaces are allowed. Numbers
    // outside the known forms, including ones too large to convert, give an empty caption.
    EXPECT_EQ(dataFormCaptionForText("3"), "打切り（件数付き）データ形式");
    EXPECT_EQ(dataFormCaptionForText(" 1"), "完全データ形式              ");
    EXPECT_EQ(dataFormCaptionForText("0.6"), "完全データ形式              ");  // rounds to 1
    EXPECT_EQ(dataFormCaptionForText("5"), "");
    EXPECT_EQ(dataFormCaptionForText("1e20"), "");
}

TEST(SettingsForm, EnterMovesTheFocusInTheScreensOrder) {
    using C = SettingsControl;
    // Follows Enter presses from Text1 until Done, recording the whole focus order.
    std::vector<C> order{C::Text1};
    while (order.back() != C::Done) {
        order.push_back(nextFocus(order.back(), false));
    }
    EXPECT_EQ(order,
              (std::vector<C>{C::Text1, C::Text8, C::Text3, C::Text2, C::Text4, C::List1, C::List2,
                              C::Text5, C::Option1, C::Option2, C::Text6, C::Text7, C::Done}));
    // With the second argument true, the step from List2 skips Text5 and goes straight to Option1.
    EXPECT_EQ(nextFocus(C::List2, true), C::Option1);  // Text5 is disabled
}

TEST(SettingsForm, HelpPanelLines) {
    const auto text6 = settingsHelpLines(SettingsControl::Text6);
    ASSERT_EQ(text6.size(), 8u);
    EXPECT_EQ(text6[0], "【信頼水準表示設定】");
    EXPECT_EQ(text6[2], "100%未満の任意の値(%)を入力");
    EXPECT_EQ(text6[7], "す。");
    const auto text8 = settingsHelpLines(SettingsControl::Text8);
    ASSERT_EQ(text8.size(), 8u);
    EXPECT_EQ(text8[4], " [3] 打切り(件数付き)データ");
    EXPECT_EQ(text8[6], "");  // a blank line
    EXPECT_EQ(settingsHelpLines(SettingsControl::List1)[4], " 0.001% --  5.0%");
    EXPECT_EQ(settingsHelpLines(SettingsControl::Option1).size(), 11u);
    EXPECT_EQ(settingsHelpLines(SettingsControl::Option3)[5], "手動設定の場合、任意の値を");
    // Every control numbered up to Text7 must have 3 to 13 lines, all valid UTF-8, while Done has
    // none.
    for (int c = 0; c <= static_cast<int>(SettingsControl::Text7); ++c) {
        const auto lines = settingsHelpLines(static_cast<SettingsControl>(c));
        EXPECT_GE(lines.size(), 3u) << c;
        EXPECT_LE(lines.size(), 13u) << c;  // the panel has 13 lines
        for (std::string_view line : lines) {
            EXPECT_TRUE(isValidUtf8(line));
        }
    }
    EXPECT_TRUE(settingsHelpLines(SettingsControl::Done).empty());
    EXPECT_EQ(yRangeListItems()[2], "0.01%  -- 50.0%");
    EXPECT_EQ(labelPositionListItems()[2], "右下に表示");
}

// Defaults plus a non-empty title, so a refusal test can see that the title, read first, was
// already stored.
SettingsForm validForm() {
    SettingsForm form = settingsForm(AnalysisSettings::weibullDefaults());
    form.title = "試験";
    return form;
}

TEST(ConfirmSettings, StoresEveryControl) {
    AnalysisSettings s = AnalysisSettings::weibullDefaults();
    SettingsForm form = validForm();
    // Half-way data-form values round to even, so 2.5 gives 2, the censored form.
    form.dataForm = "2.5";  // rounds half to even: 2
    form.xMin = "1";
    form.xMax = "1e4";
    form.unit = "cycles";
    form.yRangeIndex = 4;
    form.labelPositionIndex = 2;
    form.gamma = "-3.5";
    // The two option flags are inverted into enums: pessimistic false stores Optimistic, and
    // noWeighting false stores Weighted.
    form.pessimistic = false;
    form.noWeighting = false;
    form.confidence = "95";
    form.censorMark = "c";
    // The third argument marks the first confirmation, the only case in which normalizeData is
    // false; confirming the same form again asks for normalization.
    const SettingsConfirmation c = confirmSettings(form, s, true);
    ASSERT_TRUE(c.ok());
    EXPECT_FALSE(c.normalizeData);  // the first confirmation comes before any data
    EXPECT_EQ(s.title, "試験");
    EXPECT_EQ(s.dataForm, DataForm::Censored);
    EXPECT_EQ(s.xMin, 1.0F);
    EXPECT_EQ(s.xMax, 1e4F);
    EXPECT_EQ(s.unit, "cycles");
    EXPECT_EQ(s.yRange, 5);
    EXPECT_EQ(s.labelPosition, LabelPosition::BottomRight);
    EXPECT_EQ(s.gamma, -3.5F);
    EXPECT_EQ(s.tieRule, TieRule::Optimistic);
    EXPECT_EQ(s.weighting, Weighting::Weighted);
    EXPECT_EQ(s.confidence, 95.0F);
    EXPECT_EQ(s.censorMark, "c");
    EXPECT_TRUE(confirmSettings(form, s, false).normalizeData);

    ReliabilityDataSet data;
    // applyToDataSet copies the data form, censor mark and tie rule into the data set.
    applyToDataSet(s, data);
    EXPECT_EQ(data.dataForm, DataForm::Censored);
    EXPECT_EQ(data.censorMark, "c");
    EXPECT_EQ(data.tieRule, TieRule::Optimistic);

    // Automatic gamma leaves the stored manual value alone.
    form.gammaAutomatic = true;
    // With gammaAutomatic set, the γ text is not parsed, so the earlier manual -3.5 survives
    // beside the Automatic mode.
    form.gamma = "自動計算";
    ASSERT_TRUE(confirmSettings(form, s, false).ok());
    EXPECT_EQ(s.gammaMode, GammaMode::Automatic);
    EXPECT_EQ(s.gamma, -3.5F);
}

TEST(ConfirmSettings, RefusedValuesStopWithTheirMessage) {
    struct Row {
        const char* name;
        void (*change)(SettingsForm&);
        std::string_view message;
        SettingsControl focus;
    };
    // Each row changes one control and names the expected message and the control that gets focus.
    // Values beyond single precision, such as 1e39 for the minimum or -1e40 for γ, are refused
    // like non-positive ones. An X maximum equal to the minimum is refused too.
    const Row rows[] = {
        {"data form 5", [](SettingsForm& f) { f.dataForm = "5"; }, "データ形式エラー",
         SettingsControl::Text8},
        {"data form text", [](SettingsForm& f) { f.dataForm = "x"; }, "データ形式エラー",
         SettingsControl::Text8},
        {"data form 1e20", [](SettingsForm& f) { f.dataForm = "1e20"; }, "データ形式エラー",
         SettingsControl::Text8},
        {"X minimum 0", [](SettingsForm& f) { f.xMin = "0"; },
         "Ｘ軸の最小値には正の数を指定してください", SettingsControl::Text3},
        {"X minimum negative", [](SettingsForm& f) { f.xMin = "-1"; },
         "Ｘ軸の最小値には正の数を指定してください", SettingsControl::Text3},
        {"X minimum beyond single precision", [](SettingsForm& f) { f.xMin = "1e39"; },
         "Ｘ軸の最小値には正の数を指定してください", SettingsControl::Text3},
        {"X maximum equal to the minimum", [](SettingsForm& f) { f.xMax = ".1"; },
         "Ｘ軸の最大値には最小値より大きい数を指定してください", SettingsControl::Text2},
        {"X maximum below the minimum", [](SettingsForm& f) { f.xMax = ".05"; },
         "Ｘ軸の最大値には最小値より大きい数を指定してください", SettingsControl::Text2},
        {"X maximum not a number", [](SettingsForm& f) { f.xMax = "abc"; },
         "Ｘ軸の最大値には最小値より大きい数を指定してください", SettingsControl::Text2},
        {"X maximum beyond single precision", [](SettingsForm& f) { f.xMax = "1e999"; },
         "Ｘ軸の最大値には最小値より大きい数を指定してください", SettingsControl::Text2},
        {"gamma beyond single precision", [](SettingsForm& f) { f.gamma = "-1e40"; },
         "γの設定が間違っています。", SettingsControl::Text5},
        {"level below 0", [](SettingsForm& f) { f.confidence = "-1"; },
         "０～１００までの値を指定してください", SettingsControl::Text6},
        {"level above 100", [](SettingsForm& f) { f.confidence = "100.5"; },
         "０～１００までの値を指定してください", SettingsControl::Text6},
    };
    // Each row starts from fresh settings with censorMark set to #. That control is read after
    // every refused one, so it stays # only if reading stops at the refusal.
    for (const Row& row : rows) {
        AnalysisSettings s = AnalysisSettings::weibullDefaults();
        s.censorMark = "#";
        SettingsForm form = validForm();
        row.change(form);
        const SettingsConfirmation c = confirmSettings(form, s, false);
        EXPECT_FALSE(c.ok()) << row.name;
        EXPECT_EQ(inputErrorText(c.error), row.message) << row.name;
        EXPECT_EQ(c.focus, row.focus) << row.name;
        EXPECT_FALSE(c.normalizeData) << row.name;
        EXPECT_EQ(s.title, "試験") << row.name;    // read before the refused value
        EXPECT_EQ(s.censorMark, "#") << row.name;  // read after it: not stored
    }
}

// Both ends of 0 to 100 are accepted, but 100 asks for no band.
TEST(ConfirmSettings, LevelsOf0And100AndALevelTypedAfterward) {
    AnalysisSettings s = AnalysisSettings::weibullDefaults();
    SettingsForm form = validForm();
    form.confidence = "100";
    ASSERT_TRUE(confirmSettings(form, s, true).ok());
    EXPECT_EQ(s.confidence, 100.0F);
    EXPECT_FALSE(s.confidenceBandRequested());  // no band of zero width

    form.confidence = "0";
    ASSERT_TRUE(confirmSettings(form, s, false).ok());
    EXPECT_EQ(s.confidence, 0.0F);
    // The screen shows "表示なし" now; confirming it keeps the band off.
    form = settingsForm(s);
    ASSERT_TRUE(confirmSettings(form, s, false).ok());
    EXPECT_EQ(s.confidence, 0.0F);
    // A level typed later is taken, not silently dropped.
    form.confidence = "90";
    ASSERT_TRUE(confirmSettings(form, s, false).ok());
    EXPECT_EQ(s.confidence, 90.0F);
    EXPECT_TRUE(s.confidenceBandRequested());
}

// A range passes only when both ends are finite, the minimum is above zero and the maximum is
// strictly greater; NaN fails.
TEST(ValidTimeRange, OnlyPositiveIncreasingFiniteRanges) {
    EXPECT_TRUE(validTimeRange(0.1F, 500.0F));
    EXPECT_FALSE(validTimeRange(0.0F, 500.0F));
    EXPECT_FALSE(validTimeRange(-1.0F, 500.0F));
    EXPECT_FALSE(validTimeRange(5.0F, 5.0F));
    EXPECT_FALSE(validTimeRange(5.0F, 1.0F));
    EXPECT_FALSE(validTimeRange(1.0F, INFINITY));
    EXPECT_FALSE(validTimeRange(NAN, 5.0F));
}

}  // namespace
}  // namespace zavi
