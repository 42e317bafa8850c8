/*
 * Keeps the two failure-mode lists and the records' marks in step. buildFailureModeLists sorts
 * each distinct mark into "analysed" or "censored", and each move or conversion rewrites the marks
 * of the records whose mode is selected, then drops the selected entries from their list. List
 * building and every rewrite recognise a censored mode only through censoredModeName, so a mark
 * written by censoredModeMark with a non-empty name reads back as that name. Selections are turned
 * into mode names before any list changes, because removing entries shifts the indices.
 */
#include "workbench/core/failure_modes.h"

#include <algorithm>
#include <set>

namespace zavi {

namespace {

// A linear search over the list; appending only unseen entries keeps each list in the order the
// marks first occur.
void addUnlessListed(std::vector<std::string>& list, std::string_view entry) {
    if (std::find(list.begin(), list.end(), entry) == list.end()) {
        list.emplace_back(entry);
    }
}

// The selected entries of a list, top to bottom, each once.
std::vector<std::string> selectedEntries(const std::vector<std::string>& list,
                                         std::span<const int> selected) {
    // The set drops repeated indices and sorts the rest, so the entries come out top to bottom:
    // the selection {3, 1, 3} gives entries 1 and 3.
    std::set<int> indices;
    for (int index : selected) {
        if (index >= 0 && index < static_cast<int>(list.size())) {
            indices.insert(index);
        }
    }
    std::vector<std::string> entries;
    for (int index : indices) {
        entries.push_back(list[static_cast<std::size_t>(index)]);
    }
    return entries;
}

void removeEntries(std::vector<std::string>& list, std::span<const int> selected) {
    std::set<int> indices(selected.begin(), selected.end());
    // Erasing from the highest index down means no erase shifts an index still waiting. Removing
    // {1, 3} from [a, b, c, d] erases d and then b, leaving [a, c].
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
        if (*it >= 0 && *it < static_cast<int>(list.size())) {
            list.erase(list.begin() + *it);
        }
    }
}

bool contains(const std::vector<std::string>& list, std::string_view entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

void convertSelected(std::span<ReliabilityRecord> records, FailureModeLists& lists,
                     std::span<const int> selectedAnalysed, std::span<const int> selectedCensored,
                     std::string_view censorMark, std::string_view newMark) {
    // The names are taken before any mark changes, since the lists are cut only afterwards.
    const std::vector<std::string> analysed = selectedEntries(lists.analysed, selectedAnalysed);
    const std::vector<std::string> censored = selectedEntries(lists.censored, selectedCensored);
    for (ReliabilityRecord& record : records) {
        const std::optional<std::string> mode = censoredModeName(record.mark, censorMark);
        // A record matches when its mark equals a selected analysed entry, or when it is a
        // censored-mode mark whose name is selected.
        if (contains(analysed, record.mark) || (mode && contains(censored, *mode))) {
            record.mark = newMark;
        }
    }
    removeEntries(lists.analysed, selectedAnalysed);
    removeEntries(lists.censored, selectedCensored);
}

}  // namespace

std::string censoredModeMark(std::string_view name, std::string_view censorMark) {
    std::string mark(censorMark);
    mark += '(';
    mark += name;
    mark += ')';
    return mark;
}

std::optional<std::string> censoredModeName(std::string_view mark, std::string_view censorMark) {
    // The mark needs room for the censor mark, both brackets and at least one name character. With
    // censor mark "o", "o(A)" has size 4 = 1 + 3 and passes. "o()" is too short, and "ok" has no
    // bracket.
    if (mark.size() < censorMark.size() + 3 || !mark.starts_with(censorMark) ||
        mark[censorMark.size()] != '(' || mark.back() != ')') {
        return std::nullopt;
    }
    // The name starts after the "(" and excludes the censor mark and both brackets: "o(AB)" gives
    // substr(2, 5 - 1 - 2), which is "AB".
    return std::string(mark.substr(censorMark.size() + 1, mark.size() - censorMark.size() - 2));
}

FailureModeLists buildFailureModeLists(std::span<const ReliabilityRecord> records,
                                       std::string_view censorMark) {
    FailureModeLists lists;
    for (const ReliabilityRecord& record : records) {
        // A bare censor mark names no mode, so it goes into neither list.
        if (record.mark == censorMark) {
            continue;
        }
        if (const std::optional<std::string> mode = censoredModeName(record.mark, censorMark)) {
            addUnlessListed(lists.censored, *mode);
        } else {
            addUnlessListed(lists.analysed, record.mark);
        }
    }
    return lists;
}

void moveToCensored(std::span<ReliabilityRecord> records, FailureModeLists& lists,
                    std::span<const int> selectedAnalysed, std::string_view censorMark) {
    // An empty mark has no name to put in brackets: it stays where it is.
    std::vector<int> selected;
    // Filtering here also keeps an empty entry out of removeEntries below, so it stays listed
    // under "analysed".
    for (int index : selectedAnalysed) {
        if (index >= 0 && index < static_cast<int>(lists.analysed.size()) &&
            !lists.analysed[static_cast<std::size_t>(index)].empty()) {
            selected.push_back(index);
        }
    }
    for (const std::string& mode : selectedEntries(lists.analysed, selected)) {
        addUnlessListed(lists.censored, mode);
        const std::string censored = censoredModeMark(mode, censorMark);
        for (ReliabilityRecord& record : records) {
            if (record.mark == mode) {
                record.mark = censored;
            }
        }
    }
    removeEntries(lists.analysed, selected);
}

void moveToAnalysed(std::span<ReliabilityRecord> records, FailureModeLists& lists,
                    std::span<const int> selectedCensored, std::string_view censorMark) {
    for (const std::string& mode : selectedEntries(lists.censored, selectedCensored)) {
        addUnlessListed(lists.analysed, mode);
        for (ReliabilityRecord& record : records) {
            // A mark that is not a censored-mode mark gives nullopt, which never equals a name, so
            // only o(mode) marks are restored.
            if (censoredModeName(record.mark, censorMark) == mode) {
                record.mark = mode;
            }
        }
    }
    removeEntries(lists.censored, selectedCensored);
}

void convertToCensorMark(std::span<ReliabilityRecord> records, FailureModeLists& lists,
                         std::span<const int> selectedAnalysed,
                         std::span<const int> selectedCensored, std::string_view censorMark) {
    convertSelected(records, lists, selectedAnalysed, selectedCensored, censorMark, censorMark);
}

void convertToFailureMark(std::span<ReliabilityRecord> records, FailureModeLists& lists,
                          std::span<const int> selectedAnalysed,
                          std::span<const int> selectedCensored, std::string_view censorMark) {
    convertSelected(records, lists, selectedAnalysed, selectedCensored, censorMark,
                    ReliabilityDataSet::failureMark);
    // The failure mark is appended at the end unless it is already listed.
    addUnlessListed(lists.analysed, ReliabilityDataSet::failureMark);
}

}  // namespace zavi
