#pragma once
// The statuses of the test-design programs that show a message, and the one table of their
// texts. The windows and the command-line tool print the same words.

#include <string_view>

namespace zavi {

// A typed value refused.
enum class DesignInputError {
    None,
    SampleSizeNotAboveOne,  // "…1以下は指定できません": n must be at least 2 (and at most 32767)
    NotPositive,            // "…０以下は指定できません"
    NotBelowOne,            // "…１以上は指定できません"
    NotBelowHundred,  // "100以上は指定できません"
};

// The box a refusal names. The variables-plan program names the box in its messages
// ("生産者危険率(α)に０以下は指定できません"); the others do not (Unnamed).
enum class DesignField { Unnamed, SampleSize, ProducerRisk, ConsumerRisk, ToleranceFailureRate };

// Why a chart or a table stopped.
enum class DesignStop {
    None,
    NoAcceptanceNumber,  // "処理中止(C > 100)": with replacement, no c up to 100 meets both risks
    NotConverged,        // "収束せず": no survival probability in the search bracket
};

// The message of a status (empty for None).
std::string_view designInputErrorText(DesignInputError error, DesignField field);
std::string_view designStopText(DesignStop stop);

}  // namespace zavi
