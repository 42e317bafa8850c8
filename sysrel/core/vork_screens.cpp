/*
 * Draws the fixed texts and tables of the redundancy program's input and output screens onto a
 * DrawingSurface, and keeps the list of typed relations. Every screen starts with drawVorkHeader's
 * frame and title and then adds its own panels. The table painters read a VorkModel;
 * drawVorkReliability also takes the EvalAtTime table and the system MTTF computed elsewhere.
 * enterRelation places an S relation at the front and inserts the others by first letter after the
 * front entry.
 */
#include "sysrel/core/vork_screens.h"

#include <algorithm>

#include "common/core/character_grid.h"
#include "common/core/number_text.h"

namespace zavi {

namespace {

// Code 0 falls to ColorOfCode's default, black.
const Rgb kTextBlack = ColorOfCode(0);
const Rgb kLineBlue = ColorOfCode(1);
const Rgb kTextRed = ColorOfCode(2);
const Rgb kTextMagenta = ColorOfCode(3);

std::string letter(int index) {
    return std::string(vorkName(index));
}

}  // namespace

void drawVorkHeader(DrawingSurface& s, std::string_view date) {
    s.setDrawStyle(DrawStyle::Solid);
    s.setDrawWidth(1);
    s.setFillStyle(FillStyle::Transparent);
    PrintAt(s, 2, 4, kTextBlack, "ZAVI0304");
    PrintAt(s, 2, 69, kTextBlack, date);
    // A box around the whole 639 by 400 area, with a rule at y 48 that closes off the title band.
    s.line(0, 0, 638, 399, kLineBlue, LineMode::Box);
    s.line(0, 48, 638, 48, kLineBlue);
    PrintAt(s, 2, 24, kTextBlack, "非修理系常用冗長システムの信頼度");
}

void drawVorkInputScreen(DrawingSurface& s, std::string_view date) {
    drawVorkHeader(s, date);
    PrintAt(s, 5, 4, kTextBlack, "＊＊＊  　システム構成の入力    ＊＊＊");
    // A vertical rule at x 352 separates the typing area from the help column.
    s.line(352, 48, 352, 399, kLineBlue);
}

std::string vorkUnitHelp(int unitCount) {
    // Example: unitCount 3 gives A--C; a count outside 1..26 gives an empty letter.
    return "ユニットとして " + letter(1) + "--" + letter(unitCount) + " が使えます。";
}

void drawVorkInputHelp(DrawingSurface& s, int unitCount) {
    PrintAt(s, 10, 6, kTextRed, "ユニット接続情報を式で入れて下さい。");
    PrintAt(s, 9, 46, kLineBlue, "P=A+B+CやQ=D*Eのように入力します。");
    PrintAt(s, 10, 46, kLineBlue, "式は１１個まで。S=･･･の式を含む。");
    PrintAt(s, 11, 46, kLineBlue, "一つの式に+と*を混在させないこと。");
    PrintAt(s, 12, 51, kTextRed, "S      ：システム ");
    // The unit line of an earlier count is wiped before the new one is written.
    s.line(408, 208, 600, 224, s.backColor(), LineMode::FilledBox);
    PrintAt(s, 13, 51, kTextBlack, "P-R,T-Z：サブシステム");
    PrintAt(s, 14, 51, kTextBlack, "A-" + letter(unitCount) + "    ：ユニット　");
    PrintAt(s, 15, 51, kTextBlack, "*      ：直列接続");
    PrintAt(s, 16, 51, kTextBlack, "+      ：並列接続");
}

void drawVorkOutputScreen(DrawingSurface& s, std::string_view date) {
    drawVorkHeader(s, date);
    PrintAt(s, 5, 21, kTextBlack, "＊＊＊ 　システム信頼性の出力   ＊＊＊");
}

void drawVorkUnitList(DrawingSurface& s, const VorkModel& model) {
    PrintAt(s, 6, 6, kTextRed, "［ユニットの信頼性データリスト］");
    PrintAt(s, 7, 16, kTextBlack, "ユニット      ＭＴＴＦ（千時間）");
    PrintAt(s, 8, 16, kTextBlack, "          上限値　　中央値    下限値");
    PrintAt(s, 9, 16, kTextBlack, "-------  --------  --------  --------");
    for (int i = 1; i <= model.unitCount && i <= kVorkMaxUnits; ++i) {
        // Row 9 + i lists unit i, and set k starts 10 columns right of set k-1, beginning at
        // column 25.
        PrintAt(s, 9 + i, 16, kTextBlack, "   " + letter(i));
        for (int k = 1; k <= kVorkEstimates; ++k) {
            const float value =
                model.mttf[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(i - 1)];
            PrintAt(s, 9 + i, 25 + 10 * (k - 1), kTextBlack, formatPicture(value, "####0.00  "));
        }
    }
}

void drawVorkStructure(DrawingSurface& s, const VorkModel& model) {
    PrintAt(s, 6, 6, kTextRed, "［システム構造式］");
    for (std::size_t i = 0; i < model.relations.size(); ++i) {
        PrintAt(s, 8 + static_cast<double>(i), 31, kTextBlack, model.relations[i]);
    }
}

void drawVorkReliability(DrawingSurface& s, const VorkModel& model, const VorkResultTable& results,
                         float systemMttf) {
    PrintAt(s, 6, 6, kTextRed, "［システム信頼度］");
    PrintAt(s, 6, 26, kTextMagenta, "時刻         （千時間） のシステム信頼度");
    PrintAt(s, 6, 31, kTextBlack, formatPicture(model.operatingTime, "####0.00"));
    constexpr std::size_t kSystemIndex = 'S' - 'A';
    const char* const labels[] = {"上限値：", "中央値：", "下限値："};
    for (int k = 0; k < kVorkEstimates; ++k) {
        // The system's reliability is shown as 100 × R, one column per estimate set; 0.98765
        // becomes 98.765.
        const float percent = 100 * results[static_cast<std::size_t>(k)][kSystemIndex];
        PrintAt(s, 7, 4 + 25 * k, kTextBlack,
                labels[k] + formatPicture(percent, "##0.0000") + " (%)");
    }
    PrintAt(s, 9, 26, kTextMagenta, "システムＭＴＴＦ（中央値）：          （千時間）");
    PrintAt(s, 9, 56, kTextBlack, formatPicture(systemMttf, "####0.00"));
    PrintAt(s, 11, 16, kTextMagenta, "　サブ　      　 信頼度　（％）");
    PrintAt(s, 12, 16, kTextMagenta, "システム   上限値　　中央値    下限値");
    PrintAt(s, 13, 16, kTextMagenta, "--------  --------  --------  --------");
    int row = 14;
    for (const std::string& relation : model.relations) {
        // S already appears on row 7, so the remaining relations take consecutive rows from 14 in
        // evaluation order.
        if (relation[0] == 'S') {
            continue;
        }
        const std::size_t name = static_cast<std::size_t>(relation[0] - 'A');
        PrintAt(s, row, 16, kTextBlack, relation.substr(0, 1) + "   ");
        for (int k = 0; k < kVorkEstimates; ++k) {
            const float percent = 100 * results[static_cast<std::size_t>(k)][name];
            PrintAt(s, row, 26 + 10 * k, kTextBlack, formatPicture(percent, "##0.0000  "));
        }
        ++row;
    }
}

void enterRelation(std::vector<std::string>& list, std::string relation) {
    // Requires a non-empty relation. An existing S relation is replaced in place; otherwise the
    // new one goes to the front.
    const char name = relation[0];
    const auto sameName = [name](const std::string& entry) {
        return !entry.empty() && entry[0] == name;
    };
    if (name == 'S') {
        const auto found = std::find_if(list.begin(), list.end(), sameName);
        if (found != list.end()) {
            *found = std::move(relation);
        } else {
            list.insert(list.begin(), std::move(relation));
        }
        return;
    }
    // Other names are searched from the second entry on, so they never replace or move ahead of
    // the front entry; an entry with the same first letter is overwritten.
    const auto from = list.empty() ? list.end() : list.begin() + 1;
    if (const auto found = std::find_if(from, list.end(), sameName); found != list.end()) {
        *found = std::move(relation);
        return;
    }
    // Otherwise the new relation goes before the first later entry with a greater first byte. With
    // S=P*Q, P=A+B and R=C, entering Q=D lands before R=C.
    const auto after = std::find_if(from, list.end(), [name](const std::string& entry) {
        return !entry.empty() &&
               static_cast<unsigned char>(entry[0]) > static_cast<unsigned char>(name);
    });
    list.insert(after, std::move(relation));
}

}  // namespace zavi
