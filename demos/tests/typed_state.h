#pragma once
// A demonstration state with parameter texts typed row by row, as the entry screen stores them.

#include <initializer_list>
#include <string>
#include <vector>

#include "demos/core/demo_frame.h"

namespace zavi::testing_support {

inline DemoState typedState(const DemoDescription& d,
                            std::initializer_list<std::vector<std::string>> rows) {
    DemoState state(d);
    std::size_t r = 0;
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            state.texts[r][c] = row[c];
        }
        ++r;
    }
    return state;
}

}  // namespace zavi::testing_support
