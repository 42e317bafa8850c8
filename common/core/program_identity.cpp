/*
 * Keeps the suite's build data in one constant table and derives lookups and the version box's
 * texts from it. findProgram searches the table, and the three text functions each format one
 * entry without any shared state. Only ZAVI0806 gets the plain "Ver. " label in place of the
 * katakana one.
 */
#include "common/core/program_identity.h"

#include <algorithm>
#include <array>

namespace zavi {

namespace {

// Shared description for the entries that have no title of their own.
constexpr std::string_view kZaviProgram = "ＺＡＶＩプログラム";

// The array's declared size must equal the entries written, or trailing entries are left
// value-initialised with empty codes.
constexpr std::array<ProgramIdentity, 36> kPrograms{{
    {"ZAVI0000", "ZAVI0000", 1, 33, 1, "ＺＡＶＩメニュープログラム", true},
    {"ZAVI0200", "ZAVI0200", 1, 33, 0, "分布デモメニュープログラム", false},
    {"ZAVI0201", "ZAVI0201", 1, 33, 0, "指数分布デモプログラム", true},
    {"ZAVI0202", "Zavi0202", 1, 33, 0, "ワイブル分布デモプログラム", true},
    {"ZAVI0203", "Zavi0203", 1, 33, 0, "二重指数分布（最大値）デモプログラム", true},
    {"ZAVI0204", "ZAVI0204", 1, 33, 0, "二重指数分布（最小値）デモプログラム", true},
    {"ZAVI0206", "Zavi0206", 1, 33, 0, "正規分布デモプログラム", true},
    {"ZAVI0207", "Zavi0207", 1, 33, 0, "対数正規分布デモプログラム", true},
    {"ZAVI0208", "Zavi0208", 1, 33, 0, "二項分布デモプログラム", true},
    {"ZAVI0209", "Zavi0209", 1, 33, 0, "ポアソン分布デモプログラム", true},
    {"ZAVI0301", "ZAVI0301", 1, 33, 0, kZaviProgram, false},
    {"ZAVI0302", "Zavi0302", 1, 30, 0, kZaviProgram, false},
    {"ZAVI0303", "ZAVI0303", 1, 30, 0, "修理系ﾓﾃﾞﾙのｼｽﾃﾑ信頼性", true},
    {"ZAVI0304", "ZAVI0304", 1, 30, 0, kZaviProgram, true},
    {"ZAVI0401", "ZAVI0401", 1, 33, 0, kZaviProgram, true},
    {"ZAVI0403", "Zavi0403", 1, 30, 0, kZaviProgram, true},
    {"ZAVI0404", "Zavi0404", 1, 2, 0, kZaviProgram, false},
    {"ZAVI0501", "ZAVI0501", 1, 30, 0, kZaviProgram, true},
    {"ZAVI0502", "ZAVI0502", 1, 30, 0, kZaviProgram, true},
    {"ZAVI0503", "ZAVI0503", 1, 30, 0, kZaviProgram, true},
    {"ZAVI0601", "ZAVI0601", 1, 30, 0, "モンテカルロ法による配線寿命の計算", false},
    {"ZAVI0602", "ZAVI0602", 1, 33, 0, "ストレス-強度モデル", false},
    {"ZAVI0801", "Zavi0801", 1, 32, 0, "ワイブル確率プロット", true},
    {"ZAVI0802", "Zavi0802", 1, 32, 0, "正規確率プロット", true},
    {"ZAVI0803", "Zavi0803", 1, 32, 0, "対数正規確率プロット", true},
    {"ZAVI0804", "ZAVI0804", 1, 32, 0, "極値確率プロット", true},
    {"ZAVI0805", "Zavi0805", 1, 32, 0, "ワイブルプロット解析(2水準)", true},
    {"ZAVI0806", "Zavi0806", 1, 33, 1, "ワイブル確率プロット", true},
    {"ZAVI1001", "Zavi1001", 1, 2, 0, "", true},
    {"ZAVI1102", "Zavi1102", 1, 30, 0, "ＺＡＶＩプログラム(カイ２乗検定)", true},
    {"ZAVI1103", "Zavi1103", 1, 30, 0, kZaviProgram, false},
    {"ZAVI1201", "Zavi1201", 1, 30, 0, "OC曲線-定時打切計量一回抜取方式", true},
    {"ZAVI1202", "ZAVI1202", 1, 3, 0, "OC曲線-定時打切計数一回抜取方式", true},
    {"ZAVI1203", "ZAVI1203", 1, 33, 0, "ＺＡＶＩプログラム(ワイブル型計数一回抜取ＬＴＦＲ方式)",
     false},
    {"ZAVI1204", "Zavi1204", 1, 32, 1, "ワイブル－アレニウス・プロット解析", true},
    {"ZAVI1205", "ZAVI1205", 1, 33, 0, "アレニウス・プロット解析", false},
}};

// ZAVI0806 labels its version box in plain letters.
bool usesPlainVersionLabel(const ProgramIdentity& program) { return program.code == "ZAVI0806"; }

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const ProgramIdentity> allPrograms() { return kPrograms; }

std::optional<ProgramIdentity> findProgram(std::string_view code) {
    // A linear, exact and case-sensitive match on code, so "zavi0801" is not found.
    const auto found = std::find_if(kPrograms.begin(), kPrograms.end(),
                                    [&](const ProgramIdentity& p) { return p.code == code; });
    if (found == kPrograms.end()) {
        return std::nullopt;
    }
    // The copy's views still point into the constant literals, so it can outlive the caller's
    // text.
    return *found;
}

std::string versionBoxCaption(const ProgramIdentity& program) {
    // For ZAVI0806 this gives "Ver. Zavi0806".
    return std::string(usesPlainVersionLabel(program) ? "Ver. " : "ﾊﾞｰｼﾞｮﾝ情報 ") +
           std::string(program.title);
}

std::string versionBoxVersionLine(const ProgramIdentity& program) {
    // ZAVI1205's entry gives "1.33.0" after the label.
    return std::string(usesPlainVersionLabel(program) ? "Ver. " : "ﾊﾞｰｼﾞｮﾝ ") +
           std::to_string(program.major) + "." + std::to_string(program.minor) + "." +
           std::to_string(program.revision);
}

std::string versionBoxDescription(const ProgramIdentity& program) {
    // An empty description, as ZAVI1001 has, still yields a leading space before the bracket.
    return std::string(program.description) + " (" + std::string(kLegalNotice) + ")";
}

}  // namespace zavi
