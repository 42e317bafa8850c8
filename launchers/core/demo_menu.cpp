/*
 * Holds the ten demonstration choices and reads a typed choice number; the tenth row has no
 * program or menu entry.
 */
#include "launchers/core/demo_menu.h"

#include <cmath>

#include "common/core/number_text.h"

namespace zavi {

const std::array<DemoChoice, kDemoChoiceCount> kDemoChoices{{
    {1, "１  ：指数分布", "ZAVI0201", "指数分布(&1)"},
    {2, "２  ：ワイブル分布", "ZAVI0202", "ワイブル分布(&2)"},
    {3, "３  ：二重指数分布（最大値）", "ZAVI0203", "二重指数分布（最大値）(&3)"},
    {4, "４  ：二重指数分布（最小値）", "ZAVI0204", "二重指数分布（最小値）(&4)"},
    {5, "５  ：ガンマ分布", "ZAVI0205", "ガンマ分布(&5)"},
    {6, "６  ：正規分布", "ZAVI0206", "正規分布(&6)"},
    {7, "７  ：対数正規分布", "ZAVI0207", "対数正規分布(&7)"},
    {8, "８  ：二項分布", "ZAVI0208", "二項分布(&8)"},
    {9, "９  ：ポアソン分布", "ZAVI0209", "ポアソン分布(&9)"},
    {10, "１０：ＺＡＶＩメニュー", "", ""},
}};

// Floors the leading number, so "3.9" gives 3 and "0.5" gives 0, which is refused; the negated
// range test also refuses NaN.
std::optional<int> typedDemoChoice(std::string_view text) {
    const double value = std::floor(readLeadingNumber(text));
    if (!(value >= 1 && value <= kDemoChoiceCount)) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace zavi
