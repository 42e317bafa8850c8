#pragma once
// The statuses of the simulation programs that show a message, and the one table of their
// texts: the windows and the command-line tool print the same words.

#include <string>
#include <string_view>

namespace zavi {

enum class SimulationStatus {
    Ok,
    // The frequency test.
    SeedTooLong,  // "10文字以上は指定できません。": over 10 characters, or above 9999999999
    SeedNotPositive,    // "0以下の値は指定できません。"
    TooFewNumbers,      // "個数が少なすぎます。": N < 50
    TooManyNumbers,     // "99999より多い数は指定できません。"
    UnsuitableClasses,  // "区間の数が適切でない。": K <= 4 or K > N / 5
    GeneratorVersion,   // "バージョンが違います"
    // The generation demonstration.
    RateRange,             // "指定できる値は0.01～1000です"
    WeibullShapeRange,     // "指定できる値は0.25以上です"
    WeibullScaleRange,     // "指定できる値は正の数で、20以下です"
    WeibullLocationRange,  // "指定できる値は-10以上、10以下です"
    ExtremeRateRange,      // "指定できる値は0.01以上です"
    ExtremeLocationRange,  // "指定できる値は-100～100です"
    GammaShapeRange,       // "指定できる値は1～20です"
    SigmaNotPositive,      // "指定できる値は正の数です"
    LognormalTooWide,      // "μ＋４σ＜９であること。"
    BinomialCountRange,    // "指定できる値は正の数で、30以下です"
    ProbabilityRange,      // "指定できる値は0～1です"
    PoissonMeanRange,      // "指定できる値は正の数で、20以下です"
    TrialCountRange,       // "５０回～２０００回を指定してください"
    UniformBoundsOrder,    // no message: the bound boxes are emptied
    // The spare-parts simulation.
    NotPositive,    // "０以下の値は指定できません"
    StockoutRange,  // "０以下の値、１００以上の値は指定できません"
    Above16Bit,     // "32767より大きな数は指定できません"
    Above32Bit,     // "2147483647より大きな数は指定できません"
    // The MTTF simulations of redundant, standby and repairable systems.
    ZeroOrBelow,            // "０以下は指定できません"
    UnitsAbove20,           // "２０より大きい値は指定できません"
    MinimumAboveUnits,      // "接続総数より大きい値は指定できません"
    TooFewTrials,           // "▼少なすぎる"
    TrialsAbove100000,      // "100000より大きな数は指定できません"
    RateBeyondSingle,       // a time whose single-precision rate is 0 or infinite
    PercentRange,           // "▼０～１００（％）の間"
    TooFewTrialsFrom10,     // "▼少なすぎる (10～）"
    TooManyTrialsTo100000,  // "▲大すぎる (～100000）"
    RepairCountRange,       // "２回～５００回にして下さい。"
    // The stress-strength simulation.
    ParameterNotPositive,  // "０以下は指定できません"
    TooFewPairs,           // "500未満は指定できません"
    TooManyPairs,          // "10000を越える値は指定できません"
    ValueMissing,          // "値を入力してください": an empty box at "実 行"
    ValueTooLarge,    // "指定できる値の範囲を越えています": beyond single precision
    AxisBoundsOrder,  // "最大値は最小値より大きくしてください"
    NoPositiveDraws,  // "負の値しか発生しないため、シミュレーションを中止しました"
    // The electromigration simulation.
    WidthNotPositive,   // "配線幅に０，負の数は指定できません。"
    LengthNotPositive,  // "配線長に０，負の数は指定できません。"
    GrainNotPositive,   // "結晶粒径に０，負の数は指定できません。"
    WiresBelowOne,      // "配線数は1以上です。"
    WiresAbove34,       // "配線数は34以下です。"
};

// The message of a status; empty for Ok and for the statuses that show none.
std::string_view simulationMessage(SimulationStatus status);

// An error that ends a run and the program, with the number of the runtime error it stands for.
enum class RunError {
    None = 0,
    InvalidCall = 5,  // "@:関数の使い方が違います。( 5)"
    Overflow = 6,     // "@:オーバーフローしました。( 6)": a value beyond its 16-bit or
                      // single-precision variable
    OutOfMemory = 7,  // "@:メモリー容量不足です。( 7)"
    SubscriptRange = 9,   // "@:エラーです。( 9)": more values than an array holds
    DivisionByZero = 11,  // "@:エラーです。( 11)"
};

// The line of the error report: "@:" and the error's message, or "@:エラーです。(" with the
// error's number in the short number form and ")"; empty for None.
std::string runErrorReport(RunError error);

}  // namespace zavi
