// The About window's handlers against recording stand-ins for the window and the program:
// what each click asks of the toolkit, and nothing more.

#include "ui/about_window/frm_about.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/recording_application.h"
#include "tests/support/recording_window.h"

namespace {

using sumora::tests::RecordingApplication;
using sumora::tests::RecordingWindow;
using sumora::toolkit::ShellOpenRequest;

struct Fixture {
    RecordingApplication application;
    sumora::about_window::FrmAbout form{application};
    RecordingWindow window{form};

    Fixture() { form.bind(window); }
};

TEST(FrmAbout, OkHidesItsOwnWindowAndDoesNothingElse) {
    Fixture f;
    f.window.click("cmdAboutClose");
    EXPECT_EQ(f.window.calls, std::vector<std::string>{"setVisible false"});
    EXPECT_TRUE(f.application.calls.empty());
    EXPECT_TRUE(f.application.opens.empty());
}

TEST(FrmAbout, EachLinkClickAsksTheShellOnceToOpenTheSiteAddress) {
    Fixture f;
    constexpr int kClicks = 3;
    for (int i = 0; i < kClicks; ++i) {
        f.window.click("lblURL");
    }
    ASSERT_EQ(f.application.opens.size(), std::size_t{kClicks});
    for (const ShellOpenRequest& request : f.application.opens) {
        EXPECT_EQ(request.owner, RecordingWindow::kHandle);
        EXPECT_EQ(request.operation, "Open");
        EXPECT_EQ(request.file, SUMORA_EXPECTED_SITE_ADDRESS);
        EXPECT_EQ(request.parameters, "");
        EXPECT_EQ(request.directory, "C:\\");
        EXPECT_EQ(request.showCommand, 1);
    }
    // It reads the window's handle and nothing else: it does not hide the window and never
    // reads the label's caption.
    EXPECT_EQ(f.window.calls, std::vector<std::string>(kClicks, "nativeHandle"));
    EXPECT_TRUE(f.application.calls.empty());
}

TEST(FrmAbout, TheLinkShowsTheAddressThatItOpens) {
    Fixture f;
    f.window.click("lblURL");
    ASSERT_EQ(f.application.opens.size(), 1U);
    EXPECT_EQ(f.window.textOf("lblURL"), f.application.opens[0].file);
}

TEST(FrmAbout, TheOtherControlsHaveNoHandlers) {
    for (const char* name : {"fraAbout", "lblSumora", "lblVersion", "lblBy", "lblDivision"}) {
        Fixture f;
        f.form.load();
        f.window.click(name);
        EXPECT_TRUE(f.window.calls.empty()) << name;
        EXPECT_TRUE(f.application.calls.empty()) << name;
        EXPECT_TRUE(f.application.opens.empty()) << name;
    }
}

}  // namespace
