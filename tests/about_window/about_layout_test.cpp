// The About window's keyboard and overlaps with no display: the toolkit core's rules on the
// window's real layout, the keys acting through the form's own handlers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/recording_application.h"
#include "tests/support/recording_window.h"
#include "tests/support/stacking_check.h"
#include "ui/about_window/about_window_layout.h"
#include "ui/about_window/frm_about.h"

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

}  // namespace
}  // namespace sumora::tests
