#pragma once
// The number texts through std::to_chars's decimal digits alone, without the module's integer
// shortcuts: the reference the shortcuts are checked against (tests). Same texts as
// number_text.h.

#include <string>
#include <string_view>

namespace zavi::number_text_general {

std::string shortNumber(float value);
std::string shortNumber(double value);
std::string formatPicture(double value, std::string_view picture);
std::string formatPicture(float value, std::string_view picture);

}  // namespace zavi::number_text_general
