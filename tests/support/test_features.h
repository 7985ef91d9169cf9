#pragma once

// The feature list of a test's own backend: every feature carried, its menus drawn by itself
// (the core then walks them all the way) or the platform's.

#include <array>
#include <cstddef>

#include "ui/toolkit/backend_features.h"

namespace sumora::toolkit {

template <bool DrawsMenus>
inline constexpr std::array<FeatureSupport, kFeatureCount> kTestFeatures = [] {
    std::array<FeatureSupport, kFeatureCount> list{};
    for (std::size_t index = 0; index < kFeatureCount; ++index) {
        list.at(index) = {static_cast<Feature>(index), Support::Yes, "the test's own"};
    }
    if constexpr (!DrawsMenus) {
        list.at(static_cast<std::size_t>(Feature::DrawnMenus)) = {Feature::DrawnMenus, Support::No,
                                                                  "the platform's menus"};
    }
    return list;
}();

}  // namespace sumora::toolkit
