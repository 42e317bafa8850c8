#include "workbench/core/reliability_data_set.h"

#include <algorithm>
#include <utility>

namespace zavi {

std::optional<DataForm> dataFormFromNumber(int number) {
    if (number < 1 || number > 4) {
        return std::nullopt;
    }
    return static_cast<DataForm>(number);
}

bool isCensored(const ReliabilityRecord& record, std::string_view censorMark) {
    return record.mark.find(censorMark) != std::string::npos;
}

ReliabilityDataSet::ReliabilityDataSet(int capacity) : capacity_(std::max(capacity, 0)) {}

void ReliabilityDataSet::setCapacity(int capacity) {
    capacity_ = std::max(capacity, 0);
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
