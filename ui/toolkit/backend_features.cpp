/*
 * Looks up rows in a backend's feature list and checks that list against the Feature enum. The
 * lookup scans in list order and treats a missing row as a programming error, while the check
 * describes the first fault it meets as text.
 */
#include "ui/toolkit/backend_features.h"

#include <array>
#include <stdexcept>

#include "base/fail.h"

namespace sumora::toolkit {

const FeatureSupport& supportOf(const BackendFeatures features, const Feature feature) {
    for (const FeatureSupport& row : features) {
        if (row.feature == feature) {
            return row;
        }
    }
    fail(std::invalid_argument("a backend's feature list lacks a feature"));
}

std::string_view featureListFault(const BackendFeatures features) {
    std::array<int, kFeatureCount> listed{};
    for (const FeatureSupport& row : features) {
        const auto index = static_cast<std::size_t>(row.feature);
        // Tested before the counter is touched, because at() would throw on an index past the last
        // feature.
        if (index >= kFeatureCount) {
            return "a feature outside the list of features";
        }
        if (++listed.at(index) > 1) {
            return "a feature listed twice";
        }
        if (row.support != Support::Yes && row.how.empty()) {
            return "a limit without its reason";
        }
    }
    for (const int count : listed) {
        if (count == 0) {
            return "a feature not listed";
        }
    }
    return {};
}

}  // namespace sumora::toolkit
