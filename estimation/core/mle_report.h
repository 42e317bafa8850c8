#pragma once
// The texts of the maximum-likelihood program: its settings (title, data form, unit, censor mark)
// with their check, the lines of its result boxes, and the three lines each request writes into
// the analysis window's output area.

#include <array>
#include <string>
#include <string_view>

#include "estimation/core/maximum_likelihood.h"
#include "workbench/core/reliability_data_set.h"

namespace zavi {

// ---- Settings -----------------------------------------------------------------------------------

struct MleSettings {
    std::string title = "ＺＡＶＩ．１００１";
    DataForm dataForm = DataForm::CensoredWithCounts;
    std::string unit = "hr";
    std::string censorMark{ReliabilityDataSet::defaultCensorMark};

    friend bool operator==(const MleSettings&, const MleSettings&) = default;
};

// The contents of the settings screen's four boxes.
struct MleSettingsForm {
    std::string title;       // Text1
    std::string dataForm;    // Text8
    std::string unit;        // Text4
    std::string censorMark;  // Text7
};

// What the boxes show when the screen opens (the data form as a whole number).
MleSettingsForm mleSettingsForm(const MleSettings& settings);

// "設定完了": the data form must name 1..4 (its leading number rounded to a whole number);
// otherwise false and nothing is stored ("データ形式エラー"). Else all four are stored as typed.
bool confirmMleSettings(const MleSettingsForm& form, MleSettings& settings);

// The texts of the settings screen and the editor.
inline constexpr std::string_view kMleCaption = "ZAVI1001";
inline constexpr std::string_view kMleSettingsHeading =
    "【指数・ワイブル分布の最尤推定　パラメータ一覧】";
inline constexpr std::string_view kMleEditorBanner = "◇◇◇指数・ワイブル分布の最尤推定◇◇◇";
inline constexpr std::string_view kMleFunctionKey8 = "*【F. 8】 --- 指数分布のﾊﾟﾗﾒｰﾀ推定";
inline constexpr std::string_view kMleFunctionKey9 = "*【F. 9】 --- ﾜｲﾌﾞﾙ分布のﾊﾟﾗﾒｰﾀ推定";
inline constexpr std::string_view kMleRunMenu8 = "指数分布のﾊﾟﾗﾒｰﾀ推定(&8)";
inline constexpr std::string_view kMleRunMenu9 = "ﾜｲﾌﾞﾙ分布のﾊﾟﾗﾒｰﾀ推定(&9)";
// The largest "Dsize" the program accepts (from 999).
inline constexpr int kMleDsizeLimit = 3000;

// ---- Result boxes -------------------------------------------------------------------------------

// "  ｍ   =", "  η   =", "  MTTF =", each followed by the value's short number form (single
// precision, a blank before a positive value).
std::array<std::string, 3> weibullResultLines(const WeibullEstimate& estimate);
// "  MTTF =" and "  λ   =".
std::array<std::string, 2> exponentialResultLines(const ExponentialEstimate& estimate);

// ---- Output area --------------------------------------------------------------------------------

// "【B10ﾗｲﾌ 】: 1.2345E+2", "【区間推定(CL= 90 %)】:", "6.3670E+1 ≦B10ﾗｲﾌ≦ 1.8430E+2".
std::array<std::string, 3> bLifeLines(float percent, float confidence, const BLife& life);
// The interval heading, "MTTF_L ≦  MTTF ≦ MTTF_U" in "###0.00000" and "λ_L ≦  λ   ≦ λ_U" in
// "0.0000E+#0"; an upper limit of lambda at infinity is written "∞".
std::array<std::string, 3> exponentialIntervalLines(float confidence,
                                                    const ExponentialInterval& interval);
// The interval heading, "m_L ≦  ｍ ≦ m_U" in "###0.00000" and "η_L ≦  η ≦ η_U" in
// "0.0000E+#0".
std::array<std::string, 3> weibullIntervalLines(float confidence, const WeibullInterval& interval);

}  // namespace zavi
