#include "programs/zavi/command_result.h"

#include "common/core/number_text.h"

namespace zavi::cli {

std::string percentText(double fraction) {
    return formatPicture(fraction * 100, "##0.0000");
}

}  // namespace zavi::cli
