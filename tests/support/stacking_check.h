#pragma once

// A window's overlaps held against the toolkit core's stacking order of its layout.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "ui/toolkit/layout.h"
#include "ui/toolkit/stacking_order.h"

namespace sumora::tests {

struct Overlap {
    std::string_view front;
    std::string_view behind;
};

// The order names every control once and puts each overlap's front control after the one behind.
inline void expectInFront(const toolkit::WindowSpec& spec, const std::vector<Overlap>& overlaps) {
    const std::vector<toolkit::ControlId> order = toolkit::stackingOrder(spec);
    std::vector<toolkit::ControlId> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted.size(), spec.controls.size());
    EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end())
        << "every control once";
    std::vector<std::size_t> depth(spec.controls.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        depth.at(order[i]) = i;
    }
    for (const Overlap& o : overlaps) {
        EXPECT_GT(depth[toolkit::controlId(spec, o.front)],
                  depth[toolkit::controlId(spec, o.behind)])
            << o.front << " in front of " << o.behind;
    }
}

}  // namespace sumora::tests
