// The About window's keyboard and overlaps with no display: the toolkit core's rules on the
// window's real layout, the keys acting through the form's own handlers.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/recording_application.h"
#include "tests/support/recording_window.h"
#include "tests/support/stacking_check.h"
#include "ui/about_window/about_window_layout.h"
#include "ui/about_window/frm_about.h"
#include "ui/toolkit/layout_check.h"
#include "ui/toolkit/layout_pixels.h"
#include "ui/toolkit/screen_layouts.h"

namespace sumora::tests {
namespace {

using Calls = std::vector<std::string>;
using toolkit::TabDirection;

// The window as the main window's Help > About shows it.
struct ShownAbout {
    RecordingApplication application;
    about_window::FrmAbout form{application};
    RecordingWindow window{form};

    ShownAbout() {
        form.bind(window);
        form.load();
        window.setVisible(true);
    }
};

TEST(AboutWindowWalk, OkIsTheOnlyStop) {
    ShownAbout a;
    EXPECT_EQ(a.window.focusName(), "cmdAboutClose");
    for (const TabDirection direction : {TabDirection::Forward, TabDirection::Backward}) {
        EXPECT_TRUE(a.window.tab(direction));
        EXPECT_EQ(a.window.focusName(), "cmdAboutClose");
    }
    EXPECT_TRUE(a.window.isShown());
}

TEST(AboutWindowAccessKeys, AltOPressesOkAndNothingElseIsAKey) {
    struct Case {
        char32_t letter;
        bool alt;
        Calls calls;
    };
    const std::vector<Case> cases{
        {U'o', true, {"press cmdAboutClose", "setVisible false"}},
        {U'O', true, {"press cmdAboutClose", "setVisible false"}},
        {U'o', false, {}},
        {U'k', true, {}},  // only the marked letter of "&Ok!"
    };
    for (const Case& c : cases) {
        ShownAbout a;
        a.window.calls.clear();
        const std::string what = std::string(c.alt ? "Alt+" : "") + static_cast<char>(c.letter);
        // Taken whatever it does: "&Ok!" takes no typing.
        EXPECT_TRUE(a.window.key({.character = c.letter, .alt = c.alt})) << what;
        EXPECT_EQ(a.window.calls, c.calls) << what;
        EXPECT_EQ(a.window.isShown(), c.calls.empty()) << what;
        EXPECT_TRUE(a.application.calls.empty()) << what;
        EXPECT_TRUE(a.application.opens.empty()) << what;
    }
}

TEST(AboutWindowStacking, EachLowerLineInFrontOfTheLineAboveAndAllOnTheFrame) {
    expectInFront(about_window::aboutLayout(), {{"lblBy", "lblSumora"},
                                                {"lblBy", "lblVersion"},
                                                {"lblDivision", "lblBy"},
                                                {"lblURL", "lblDivision"},
                                                {"lblSumora", "fraAbout"},
                                                {"lblVersion", "fraAbout"},
                                                {"lblBy", "fraAbout"},
                                                {"lblDivision", "fraAbout"},
                                                {"lblURL", "fraAbout"}});
}

// On a phone, either way round: the same window (the toolkit's checks of every layout), its "&Ok!"
// button and its link large enough for a finger, its texts 12 pixels and more, and the whole
// window on a phone 360 pixels wide or high with the main window's margins.
TEST(AboutScreens, ATargetForAFingerAndTextToRead) {
    const toolkit::WindowSpec spec = about_window::aboutLayout();
    ASSERT_NO_THROW(toolkit::checkLayout(spec));
    ASSERT_EQ(spec.screens.size(), 2U);
    EXPECT_EQ(spec.screens[0].shape, toolkit::ScreenShape::Upright);
    EXPECT_EQ(spec.screens[1].shape, toolkit::ScreenShape::OnItsSide);
    for (const toolkit::ScreenLayout& screen : spec.screens) {
        const toolkit::WindowSpec laid = toolkit::onScreen(spec, screen);
        const auto pixels = [&laid](const char* name) {
            return toolkit::pixelsOnWindow(laid, toolkit::controlId(laid, name), 96);
        };
        EXPECT_GE(pixels("cmdAboutClose").width, 44);
        EXPECT_GE(pixels("cmdAboutClose").height, 44);
        EXPECT_GE(pixels("lblURL").height, 24);
        EXPECT_GE(screen.fontPoints * 96 / 72, 12.0);
        const std::optional<toolkit::Font>& link =
            laid.controls[toolkit::controlId(laid, "lblURL")].font;
        EXPECT_GE(link.value_or(toolkit::Font{}).points * 96 / 72, 12.0);
        // The frame with its border and its title bar of 28, inside a phone's width less 16.
        EXPECT_LE(toolkit::twipsToPixels(screen.clientWidth, 96) + 2, 344);
        EXPECT_LE(toolkit::twipsToPixels(screen.clientHeight, 96) + 2 + 28, 344);
        EXPECT_EQ(toolkit::keypadKeyRects(screen).size(), 0U);
    }
}

}  // namespace
}  // namespace sumora::tests
