#include "programs/zavi/command_result.h"

#include "common/core/number_text.h"

namespace zavi::cli {

std::string percentText(double fraction) {
    static const NumberPicture kPercent("##0.0000");
    return kPercent.format(fraction * 100);
}

}  // namespace zavi::cli
