/*
 * Turns simulation statuses and run errors into the fixed texts shown to the user.
 * simulationMessage returns views of string literals, so its results stay valid for the life of
 * the program. runErrorReport builds a new string, because its generic report is assembled from
 * the error's number.
 */
#include "simulation/core/simulation_messages.h"

#include "common/core/number_text.h"

namespace zavi {

std::string_view simulationMessage(SimulationStatus status) {
    // Every enumerator is listed and there is no default, so a compiler's switch warning can flag
    // a new status that has no text.
    switch (status) {
        case SimulationStatus::Ok:
        // Both statuses yield an empty view, which stands for "no message".
        case SimulationStatus::UniformBoundsOrder:
            return {};
        case SimulationStatus::SeedTooLong:
            return "10文字以上は指定できません。";
        case SimulationStatus::SeedNotPositive:
            return "0以下の値は指定できません。";
        case SimulationStatus::TooFewNumbers:
            return "個数が少なすぎます。";
        case SimulationStatus::TooManyNumbers:
            return "99999より多い数は指定できません。";
        case SimulationStatus::UnsuitableClasses:
            return "区間の数が適切でない。";
        case SimulationStatus::GeneratorVersion:
            return "バージョンが違います";
        case SimulationStatus::RateRange:
            return "指定できる値は0.01～1000です";
        case SimulationStatus::WeibullShapeRange:
            return "指定できる値は0.25以上です";
        case SimulationStatus::WeibullScaleRange:
            return "指定できる値は正の数で、20以下です";
        case SimulationStatus::WeibullLocationRange:
            return "指定できる値は-10以上、10以下です";
        case SimulationStatus::ExtremeRateRange:
            return "指定できる値は0.01以上です";
        case SimulationStatus::ExtremeLocationRange:
            return "指定できる値は-100～100です";
        case SimulationStatus::GammaShapeRange:
            return "指定できる値は1～20です";
        case SimulationStatus::SigmaNotPositive:
            return "指定できる値は正の数です";
        case SimulationStatus::LognormalTooWide:
            return "μ＋４σ＜９であること。";
        case SimulationStatus::BinomialCountRange:
            return "指定できる値は正の数で、30以下です";
        case SimulationStatus::ProbabilityRange:
            return "指定できる値は0～1です";
        case SimulationStatus::PoissonMeanRange:
            return "指定できる値は正の数で、20以下です";
        case SimulationStatus::TrialCountRange:
            return "５０回～２０００回を指定してください";
        case SimulationStatus::NotPositive:
            return "０以下の値は指定できません";
        case SimulationStatus::StockoutRange:
            return "０以下の値、１００以上の値は指定できません";
        case SimulationStatus::Above16Bit:
            return "32767より大きな数は指定できません";
        case SimulationStatus::Above32Bit:
            return "2147483647より大きな数は指定できません";
        case SimulationStatus::ZeroOrBelow:
            return "０以下は指定できません";
        case SimulationStatus::UnitsAbove20:
            return "２０より大きい値は指定できません";
        case SimulationStatus::MinimumAboveUnits:
            return "接続総数より大きい値は指定できません";
        case SimulationStatus::TooFewTrials:
            return "▼少なすぎる";
        case SimulationStatus::TrialsAbove100000:
            return "100000より大きな数は指定できません";
        case SimulationStatus::RateBeyondSingle:
            return "この値では計算できません（範囲外）";
        case SimulationStatus::PercentRange:
            return "▼０～１００（％）の間";
        case SimulationStatus::TooFewTrialsFrom10:
            return "▼少なすぎる (10～）";
        case SimulationStatus::TooManyTrialsTo100000:
            return "▲大すぎる (～100000）";
        case SimulationStatus::RepairCountRange:
            return "２回～５００回にして下さい。";
        case SimulationStatus::ParameterNotPositive:
            return "０以下は指定できません";
        case SimulationStatus::TooFewPairs:
            return "500未満は指定できません";
        case SimulationStatus::TooManyPairs:
            return "10000を越える値は指定できません";
        case SimulationStatus::ValueMissing:
            return "値を入力してください";
        case SimulationStatus::ValueTooLarge:
            return "指定できる値の範囲を越えています";
        case SimulationStatus::AxisBoundsOrder:
            return "最大値は最小値より大きくしてください";
        case SimulationStatus::NoPositiveDraws:
            return "負の値しか発生しないため、シミュレーションを中止しました";
        case SimulationStatus::WidthNotPositive:
            return "配線幅に０，負の数は指定できません。";
        case SimulationStatus::LengthNotPositive:
            return "配線長に０，負の数は指定できません。";
        case SimulationStatus::GrainNotPositive:
            return "結晶粒径に０，負の数は指定できません。";
        case SimulationStatus::WiresBelowOne:
            return "配線数は1以上です。";
        case SimulationStatus::WiresAbove34:
            return "配線数は34以下です。";
    }
    // Reached only for a value outside the enumerators, which also gets no text.
    return {};
}

std::string runErrorReport(RunError error) {
    // None yields an empty report, and the cases with their own texts return at once.
    switch (error) {
        case RunError::None:
            return {};
        case RunError::InvalidCall:
            return "@:関数の使い方が違います。( 5)";
        case RunError::Overflow:
            return "@:オーバーフローしました。( 6)";
        case RunError::OutOfMemory:
            return "@:メモリー容量不足です。( 7)";
        // These two have no message of their own and fall through to the generic report below.
        case RunError::SubscriptRange:
        case RunError::DivisionByZero:
            break;
    }
    // The number is the enumerator's value: DivisionByZero yields the generic text with
    // shortNumber(11) inside the parentheses.
    return "@:エラーです。(" + shortNumber(double(static_cast<int>(error))) + ")";
}

}  // namespace zavi
