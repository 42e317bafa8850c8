#pragma once
// The chapter menu: the twelve chapters of the course and, for each, the list of its topic
// programs. Choosing a chapter shows its topics; choosing a topic starts its program; the last
// line of every topic list brings the chapters back.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zavi {

inline constexpr int kChapterCount = 12;
inline constexpr int kChapterListState = 1;

struct TopicLine {
    int chapter;
    int position;            // from 1
    std::string_view text;   // the list line, padded with full-width blanks
    std::string_view code;   // the program started; empty for the return line
};

extern const std::array<std::string_view, kChapterCount> kChapterLines;
// Chapters 2 to 12 except 9, which shows the lines of chapter 8.
extern const std::vector<TopicLine> kTopicLines;

// The program code of a chapter's topic line: "ZAVI0301", "MENU    " for a return line, empty
// where there is no line. Chapter 9 holds the codes of chapter 8.
std::string_view ProgramCodeTable(int chapter, int position);

struct ChapterMenuAction {
    enum class Kind { Nothing, ShowTopics, ShowChapters, Launch };
    Kind kind = Kind::Nothing;
    std::string code;  // for Launch
};

class ChapterMenu {
public:
    ChapterMenu() { ShowChapterList(); }

    // 1: the chapter list; 2 to 12: the topic list of that chapter.
    int state() const { return state_; }
    const std::vector<std::string>& lines() const { return lines_; }

    // The choose action on the selected line (0-based; -1 when none is selected). Navigation
    // replaces the lines, after which the first line is the one to select.
    ChapterMenuAction choose(int position);

private:
    void ShowChapterList();
    void showTopicList(int chapter);

    int state_ = kChapterListState;
    std::vector<std::string> lines_;
};

// The executable of a topic: the program's folder, one "/" and the program code.
std::string launchPath(std::string_view folder, std::string_view code);

// The maximum number of data records the settings dialog accepts.
inline constexpr int kDsizeMinimum = 999;
inline constexpr int kDsizeMaximum = 7000;

// The settings dialog's check: the text read leniently, rounded half to even to a 32-bit
// integer, accepted when it lies in 999..7000. A number beyond 32 bits is out of range.
std::optional<int> Dsize_Check(std::string_view text);

}  // namespace zavi
