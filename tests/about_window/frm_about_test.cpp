// The About window's handlers against recording stand-ins for the window and the program:
// what each click asks of the toolkit, and nothing more.

#include "ui/about_window/frm_about.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/toolkit/layout.h"

namespace {

using sumora::toolkit::ControlId;
using sumora::toolkit::MenuId;
using sumora::toolkit::NativeHandle;
using sumora::toolkit::ShellOpenRequest;

// Every call the form makes on its window, as text; the reads too, so a handler that reads the
// window shows up here.
class RecordingWindow final : public sumora::toolkit::Window {
  public:
    static constexpr NativeHandle kHandle = 0x4A0032;

    mutable std::vector<std::string> calls;

    void setTitle(std::string_view title) override { record("setTitle " + std::string(title)); }
    void setCaption(ControlId control, std::string_view caption) override {
        record("setCaption " + std::to_string(control) + " " + std::string(caption));
    }
    [[nodiscard]] std::string text(ControlId control) const override {
        calls.push_back("text " + std::to_string(control));
        return {};
    }
    void setText(ControlId control, std::string_view text) override {
        record("setText " + std::to_string(control) + " " + std::string(text));
    }
    void setEnabled(ControlId control, bool enabled) override {
        record("setEnabled " + std::to_string(control) + (enabled ? " true" : " false"));
    }
    [[nodiscard]] bool value(ControlId control) const override {
        calls.push_back("value " + std::to_string(control));
        return false;
    }
    void setChecked(MenuId item, bool checked) override {
        record("setChecked " + std::to_string(item) + (checked ? " true" : " false"));
    }
    void setVisible(bool visible) override {
        record(visible ? "setVisible true" : "setVisible false");
    }
    [[nodiscard]] NativeHandle nativeHandle() const override {
        calls.emplace_back("nativeHandle");
        return kHandle;
    }

  private:
    void record(std::string call) { calls.push_back(std::move(call)); }
};

class RecordingApplication final : public sumora::toolkit::Application {
  public:
    std::vector<ShellOpenRequest> opens;
    std::vector<std::string> calls;

    void setFormVisible(std::string_view form, bool visible) override {
        calls.push_back("setFormVisible " + std::string(form) + (visible ? " true" : " false"));
    }
    void end() override { calls.emplace_back("end"); }
    void shellOpen(const ShellOpenRequest& request) override { opens.push_back(request); }
};

struct Fixture {
    RecordingApplication application;
    RecordingWindow window;
    sumora::about_window::FrmAbout form{application};

    Fixture() { form.bind(window); }
    ControlId id(std::string_view name) const {
        return sumora::toolkit::controlId(form.layout(), name);
    }
};

TEST(FrmAbout, OkHidesItsOwnWindowAndDoesNothingElse) {
    Fixture f;
    f.form.click(f.id("cmdAboutClose"));
    EXPECT_EQ(f.window.calls, std::vector<std::string>{"setVisible false"});
    EXPECT_TRUE(f.application.calls.empty());
    EXPECT_TRUE(f.application.opens.empty());
}

TEST(FrmAbout, EachLinkClickAsksTheShellOnceToOpenTheSiteAddress) {
    Fixture f;
    constexpr int kClicks = 3;
    for (int i = 0; i < kClicks; ++i) {
        f.form.click(f.id("lblURL"));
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
    f.form.click(f.id("lblURL"));
    ASSERT_EQ(f.application.opens.size(), 1U);
    EXPECT_EQ(f.form.layout().controls.at(f.id("lblURL")).caption, f.application.opens[0].file);
}

TEST(FrmAbout, TheOtherControlsHaveNoHandlers) {
    for (const char* name : {"fraAbout", "lblSumora", "lblVersion", "lblBy", "lblDivision"}) {
        Fixture f;
        f.form.load();
        f.form.click(f.id(name));
        EXPECT_TRUE(f.window.calls.empty()) << name;
        EXPECT_TRUE(f.application.calls.empty()) << name;
        EXPECT_TRUE(f.application.opens.empty()) << name;
    }
}

}  // namespace
