/*
 * Maps data-form numbers and typed text to DataForm values and their captions, and implements the
 * capacity-bounded record list of ReliabilityDataSet. append, assign and resize check capacity_
 * first and leave the records untouched when they refuse. setCapacity instead truncates the
 * records to the new capacity.
 */
#include "workbench/core/reliability_data_set.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/core/number_text.h"

namespace zavi {

namespace {

// Indexed by form number minus 1, so the order must follow the enum values 1..4.
constexpr std::array<std::string_view, 4> kDataFormCaptions{
    "完全データ形式              ",
    "打切りデータ形式            ",
    "打切り（件数付き）データ形式",
    "区間データ形式              ",
};

}  // namespace

std::optional<DataForm> dataFormFromNumber(int number) {
    if (number < 1 || number > 4) {
        return std::nullopt;
    }
    return static_cast<DataForm>(number);
}

std::optional<DataForm> dataFormFromText(std::string_view text) {
    // Text with no leading number, or a value that toInt32 rejects, names no form.
    const auto number = toInt32(readLeadingNumber(text));
    return number ? dataFormFromNumber(int(*number)) : std::nullopt;
}

std::string_view dataFormCaption(DataForm form) {
    // Valid only for forms 1..4, which dataFormFromNumber guarantees for parsed values.
    return kDataFormCaptions[static_cast<std::size_t>(static_cast<int>(form) - 1)];
}

std::string_view dataFormCaptionForText(std::string_view text) {
    const auto form = dataFormFromText(text);
    return form ? dataFormCaption(*form) : std::string_view{};
}

ReliabilityDataSet::ReliabilityDataSet(int capacity) : capacity_(std::max(capacity, 0)) {}

void ReliabilityDataSet::setCapacity(int capacity) {
    capacity_ = std::max(capacity, 0);
    // Truncation drops the records at the end of the list.
    if (size() > capacity_) {
        records_.resize(static_cast<std::size_t>(capacity_));
    }
}

bool ReliabilityDataSet::append(ReliabilityRecord record) {
    if (size() >= capacity_) {
        return false;
    }
    records_.push_back(std::move(record));
    return true;
}

bool ReliabilityDataSet::assign(std::vector<ReliabilityRecord> records) {
    if (records.size() > static_cast<std::size_t>(capacity_)) {
        return false;
    }
    records_ = std::move(records);
    return true;
}

bool ReliabilityDataSet::resize(int size) {
    if (size < 0 || size > capacity_) {
        return false;
    }
    records_.resize(static_cast<std::size_t>(size));
    return true;
}

}  // namespace zavi
