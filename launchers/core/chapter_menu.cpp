/*
 * Runs the chapter menu as two levels of lines: the chapter list, and for a chosen chapter its
 * topic lines filtered from kTopicLines, with chapter 9 borrowing chapter 8's lines through
 * topicSource. state_ holds kChapterListState or the shown chapter's number, and choose reads it
 * to decide whether a position opens a chapter, returns to the chapters or launches the code that
 * ProgramCodeTable finds. The file also builds a program's launch path and checks the data-size
 * setting.
 */
#include "launchers/core/chapter_menu.h"

#include <algorithm>

#include "common/core/number_text.h"

namespace zavi {

namespace {

// Given for a matching topic line whose code is empty, the return line, so choosing it still
// yields a code.
constexpr std::string_view kReturnCode = "MENU    ";
constexpr int kPairedChapter = 9;  // shows the programs of chapter 8
constexpr int kChapterWithoutTopics = 1;

int topicSource(int chapter) { return chapter == kPairedChapter ? 8 : chapter; }

// Pointers into kTopicLines, kept in table order; the list is empty for a chapter with no lines,
// such as chapter 1.
std::vector<const TopicLine*> topicsOf(int chapter) {
    std::vector<const TopicLine*> out;
    for (const TopicLine& line : kTopicLines) {
        if (line.chapter == topicSource(chapter)) {
            out.push_back(&line);
        }
    }
    return out;
}

}  // namespace

// Linear search over the chapter's lines; an empty view means no line holds that position.
std::string_view ProgramCodeTable(int chapter, int position) {
    for (const TopicLine* line : topicsOf(chapter)) {
        if (line->position == position) {
            return line->code.empty() ? kReturnCode : line->code;
        }
    }
    return {};
}

void ChapterMenu::ShowChapterList() {
    lines_.assign(kChapterLines.begin(), kChapterLines.end());
    state_ = kChapterListState;
}

void ChapterMenu::showTopicList(int chapter) {
    lines_.clear();
    for (const TopicLine* line : topicsOf(chapter)) {
        lines_.emplace_back(line->text);
    }
    state_ = chapter;
}

// In the chapter list, position 2 opens chapter 3, while position 0 maps to chapter 1, which has
// no topics, and yields Nothing.
ChapterMenuAction ChapterMenu::choose(int position) {
    // Without a selected line there is nothing to choose.
    if (position < 0 || position >= static_cast<int>(lines_.size())) {
        return {};
    }
    if (state_ == kChapterListState) {
        const int chapter = position + 1;
        if (chapter == kChapterWithoutTopics) {
            return {};
        }
        showTopicList(chapter);
        return {ChapterMenuAction::Kind::ShowTopics, {}};
    }
    // The last line of a topic list is taken as the return line by its place alone, not by its
    // code.
    if (position + 1 == static_cast<int>(lines_.size())) {
        ShowChapterList();
        return {ChapterMenuAction::Kind::ShowChapters, {}};
    }
    // Positions here count from 0 and table positions from 1, hence the + 1.
    return {ChapterMenuAction::Kind::Launch, std::string(ProgramCodeTable(state_, position + 1))};
}

std::string launchPath(std::string_view folder, std::string_view code) {
    std::string path(folder);
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return path + std::string(code);
}

// Gives nullopt when the number does not fit 32 bits or lies outside kDsizeMinimum..kDsizeMaximum.
std::optional<int> Dsize_Check(std::string_view text) {
    const auto value = toInt32(readLeadingNumber(text));
    if (!value || *value < kDsizeMinimum || *value > kDsizeMaximum) {
        return std::nullopt;
    }
    return *value;
}

}  // namespace zavi
