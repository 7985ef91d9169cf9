// Each backend's list of what it makes of the contract: every feature listed once, every limit
// with its reason, and the rows that change a decision of the core as the backends need them.
#include "ui/toolkit/backend_features.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string_view>

#include "ui/toolkit/qt/features.h"
#include "ui/toolkit/web/features.h"
#include "ui/toolkit/win32/features.h"

namespace sumora::toolkit {
namespace {

struct ListedBackend {
    std::string_view name;
    BackendFeatures features;
    bool drawsMenus;     // the page draws its menus; the desktop's are the platform's
    bool coreActivates;  // the page has no window manager but the core's
};

const std::array kBackends{
    ListedBackend{"qt", qt::kFeatures, false, false},
    ListedBackend{"win32", win32::kFeatures, false, false},
    ListedBackend{"web", web::kFeatures, true, true},
};

TEST(BackendFeatures, EveryBackendListsEveryFeatureOnceAndExplainsEachLimit) {
    for (const ListedBackend& backend : kBackends) {
        EXPECT_EQ(featureListFault(backend.features), "") << backend.name;
        EXPECT_EQ(supports(backend.features, Feature::DrawnMenus), backend.drawsMenus)
            << backend.name;
        EXPECT_EQ(supports(backend.features, Feature::Activation), backend.coreActivates)
            << backend.name;
    }
}

TEST(BackendFeatures, AFaultyListIsNamed) {
    constexpr auto kYes = Support::Yes;
    std::array<FeatureSupport, kFeatureCount> list{};
    for (std::size_t index = 0; index < kFeatureCount; ++index) {
        list.at(index) = {static_cast<Feature>(index), kYes, ""};
    }
    EXPECT_EQ(featureListFault(list), "");
    EXPECT_EQ(featureListFault(BackendFeatures(list).first(kFeatureCount - 1)),
              "a feature not listed");
    auto twice = list;
    twice.back().feature = Feature::PlacesAndSizes;
    EXPECT_EQ(featureListFault(twice), "a feature listed twice");
    auto unexplained = list;
    unexplained.at(3).support = Support::Partly;
    EXPECT_EQ(featureListFault(unexplained), "a limit without its reason");
    EXPECT_THROW((void)supportOf(BackendFeatures(list).first(1), Feature::Owner),
                 std::invalid_argument);
}

}  // namespace
}  // namespace sumora::toolkit
