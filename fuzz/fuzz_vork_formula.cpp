// The structure formulas of the redundant-system design and their evaluation: never a crash or a
// hang, every refusal one of the formula messages, and every accepted set evaluable in its order
// with a finite MTTF at which the system has failed.
//
// Input: the first byte chooses the unit count (1..15) and the unit MTTFs; the rest is the list
// of relations, one a line.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "sysrel/core/vork.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool isFormulaStatus(zavi::VorkStatus status) {
    using zavi::VorkStatus;
    switch (status) {
        case VorkStatus::RelationCount:
        case VorkStatus::EqualsPosition:
        case VorkStatus::NameMisuse:
        case VorkStatus::NameTwice:
        case VorkStatus::MixedOperators:
        case VorkStatus::Malformed:
            return true;
        default:
            return false;
    }
}

// Every subsystem operand is the left name of an earlier relation.
bool definedBeforeUse(const std::vector<std::string>& ordered) {
    std::array<bool, 26> defined{};
    for (const std::string& relation : ordered) {
        for (std::size_t i = 2; i < relation.size(); i += 2) {
            const char c = relation[i];
            if (c >= 'P' && c <= 'Z' && !defined[static_cast<std::size_t>(c - 'A')]) {
                return false;
            }
        }
        defined[static_cast<std::size_t>(relation[0] - 'A')] = true;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t seed = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::string> relations;
    std::size_t start = 0;
    while (start <= text.size() && relations.size() <= 20) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        relations.push_back(zavi::vorkUpperCase(text.substr(start, end - start)));
        start = end + 1;
    }
    if (text.empty()) {
        relations.clear();
    }

    const int units = seed % zavi::kVorkMaxUnits + 1;
    const zavi::SikiResult result = zavi::Siki_IN(relations, units);
    if (result.status != zavi::VorkStatus::Ok) {
        check(isFormulaStatus(result.status));
        check(!zavi::vorkMessageText(result.status).empty());
        check(result.ordered.empty());
        return 0;
    }
    check(result.ordered.size() == relations.size());
    check(definedBeforeUse(result.ordered));

    // MTTFs spread over many orders of magnitude, chosen by the first byte.
    zavi::VorkModel model;
    model.unitCount = units;
    model.relations = result.ordered;
    for (int k = 0; k < zavi::kVorkEstimates; ++k) {
        for (int i = 0; i < units; ++i) {
            const int exponent = ((seed >> 4) * (i + 1) + 7 * k) % 61 - 30;
            model.mttf[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] =
                static_cast<float>(std::pow(10.0, exponent));
        }
    }
    const zavi::VorkResultTable table = zavi::EvalAtTime(model, 1.0);
    for (const auto& set : table) {
        for (float r : set) {
            check(r >= 0 && r <= 1);
        }
    }
    const auto mttf = zavi::SystemMTTF(model, zavi::kVorkCentral);
    check(mttf.has_value());
    check(std::isfinite(mttf->mttf) && mttf->mttf > 0);
    check(zavi::EvalRelations(model, zavi::kVorkCentral, mttf->end)['S' - 'A'] <= 0.0001);
    return 0;
}
