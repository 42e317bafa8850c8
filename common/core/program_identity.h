#pragma once
// The build data of every program of the suite: its title (also the caption of its message
// boxes), version and description, shown by the version box.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zavi {

struct ProgramIdentity {
    std::string_view code;         // "ZAVI0801": the executable's name
    std::string_view title;        // "Zavi0801"
    int major = 0;
    int minor = 0;
    int revision = 0;
    std::string_view description;  // may be empty
    bool hasVersionBox = true;
};

// All 36 programs in the order of their codes.
std::span<const ProgramIdentity> allPrograms();
// The identity of a program code; nullopt for a code the suite does not have.
std::optional<ProgramIdentity> findProgram(std::string_view code);

// The legal notice of the build data, shown in brackets after the description.
inline constexpr std::string_view kLegalNotice = "Copyright (C) ZAVI developers";

// The version box's texts.
std::string versionBoxCaption(const ProgramIdentity& program);   // "ﾊﾞｰｼﾞｮﾝ情報 ZAVI0000"
std::string versionBoxVersionLine(const ProgramIdentity& program);  // "ﾊﾞｰｼﾞｮﾝ 1.33.1"
std::string versionBoxDescription(const ProgramIdentity& program);  // "… (notice)"

}  // namespace zavi
