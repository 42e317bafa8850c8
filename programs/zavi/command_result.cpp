/*
 * Formats a fraction as a percentage through one shared NumberPicture; percentText wraps the
 * appending form to return a fresh string.
 */
#include "programs/zavi/command_result.h"

#include "common/core/number_text.h"

namespace zavi::cli {

void appendPercentText(std::string& out, double fraction) {
    static const NumberPicture kPercent("##0.0000");
    kPercent.appendTo(out, fraction * 100);
}

std::string percentText(double fraction) {
    std::string text;
    appendPercentText(text, fraction);
    return text;
}

}  // namespace zavi::cli
