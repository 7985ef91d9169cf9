// What every backend's window keeps the same way: captions in step with access keys, text boxes'
// text, check marks, the chosen option heard once, and the names assistive technology reads.
#include "ui/toolkit/built_window.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sumora::toolkit {
namespace {

WindowSpec bookkeepingWindow() {
    using enum ControlKind;
    WindowSpec spec{.name = "frmSmall"};
    // clang-format off
    spec.controls = {
        {.kind = CommandButton, .name = "cmdGo",   .caption = "&Go",       .tabPlace = 0},
        {.kind = TextBox,       .name = "txtName", .caption = "start",     .tabPlace = 1},
        {.kind = Frame,         .name = "fraPick", .caption = "&Pick",     .tabPlace = 2},
        {.kind = OptionButton,  .name = "optA",    .caption = "&Apple",    .parent = "fraPick",
         .chosen = true, .tabPlace = 3},
        {.kind = OptionButton,  .name = "optB",    .caption = "B&&&B",     .parent = "fraPick",
         .tabPlace = 4},
        {.kind = Label,         .name = "lblNote", .caption = "Fish && &Chips", .tabPlace = 5},
        {.kind = TextBox,       .name = "txtSum",  .tabPlace = 6, .accessibleName = "Sum:"},
    };
    spec.menu = {
        {.kind = MenuEntryKind::Title, .name = "mnuFile", .caption = "&File"},
        {.kind = MenuEntryKind::Item,  .name = "mnuOn",   .caption = "&On", .checked = true},
        {.kind = MenuEntryKind::Item,  .name = "mnuOff",  .caption = "O&ff"},
    };
    // clang-format on
    return spec;
}

class Events final : public WindowEvents {
  public:
    void clicked(ControlId control) override {
        heard.push_back("click " + std::to_string(control));
    }
    void menuChosen(MenuId item) override { heard.push_back("menu " + std::to_string(item)); }
    void closeRequested() override { heard.emplace_back("close"); }

    std::vector<std::string> heard;
};

// A platform that only writes down what it is asked to show.
class ShowingWindow final : public BuiltWindow {
  public:
    using BuiltWindow::BuiltWindow;
    using BuiltWindow::reportChosen;
    using BuiltWindow::reportClick;

    void setTitle(std::string_view /*title*/) override {}
    void setEnabled(ControlId /*control*/, bool /*enabled*/) override {}
    [[nodiscard]] bool value(ControlId /*control*/) const override { return false; }
    void setVisible(bool /*visible*/) override {}
    [[nodiscard]] NativeHandle nativeHandle() const override { return 0; }

    std::vector<std::string> shown;
    std::map<ControlId, std::string> typed;
    std::optional<ControlId> focus;

  private:
    void showCaption(ControlId control, std::string_view caption) override {
        shown.push_back("caption " + controlSpec(control).name + " " + std::string(caption));
    }
    [[nodiscard]] std::string typedText(ControlId textBox) const override {
        const auto found = typed.find(textBox);
        return found == typed.end() ? std::string() : found->second;
    }
    void showText(ControlId textBox, std::string_view text) override {
        typed[textBox] = std::string(text);
        shown.push_back("text " + controlSpec(textBox).name + " " + std::string(text));
    }
    void showChecked(MenuId item, bool checked) override {
        shown.push_back("check " + spec().menu[item].name + (checked ? " on" : " off"));
    }
    [[nodiscard]] bool available(ControlId /*control*/) const override { return true; }
    [[nodiscard]] std::optional<ControlId> focused() const override { return focus; }
    void moveFocus(ControlId control, FocusReason /*reason*/) override { focus = control; }
    void press(ControlId control) override {
        shown.push_back("press " + controlSpec(control).name);
    }
    void openMenu(MenuId title) override { shown.push_back("open " + spec().menu[title].name); }
};

struct Fixture {
    Events events;
    ShowingWindow window{bookkeepingWindow(), events};
    [[nodiscard]] ControlId id(std::string_view name) const {
        return controlId(window.spec(), name);
    }
};

constexpr KeyStroke altKey(char32_t c) {
    return {.key = Key::Character, .character = c, .alt = true};
}

TEST(BuiltWindow, ANewCaptionIsShownAndItsAccessKeyTakesOver) {
    Fixture f;
    f.window.setCaption(f.id("cmdGo"), "&Run");
    EXPECT_EQ(f.window.caption(f.id("cmdGo")), "&Run");
    EXPECT_EQ(f.window.text(f.id("cmdGo")), "&Run");
    EXPECT_TRUE(f.window.handleKey(altKey(U'r')));
    EXPECT_TRUE(f.window.handleKey(altKey(U'g')));  // taken, and nothing happens
    EXPECT_EQ(f.window.shown, (std::vector<std::string>{"caption cmdGo &Run", "press cmdGo"}));
}

TEST(BuiltWindow, TextBoxesHoldWhatIsTypedAndOtherControlsTheirCaptions) {
    Fixture f;
    f.window.typed[f.id("txtName")] = " typed ";
    EXPECT_EQ(f.window.text(f.id("txtName")), " typed ");
    EXPECT_EQ(f.window.text(f.id("lblNote")), "Fish && &Chips");
    f.window.setText(f.id("txtSum"), " 10");
    f.window.setText(f.id("lblNote"), "Done");
    f.window.setCaption(f.id("txtName"), "x");
    EXPECT_EQ(f.window.text(f.id("txtSum")), " 10");
    EXPECT_EQ(f.window.text(f.id("lblNote")), "Done");
    EXPECT_EQ(f.window.shown, (std::vector<std::string>{"text txtSum  10", "caption lblNote Done",
                                                        "text txtName x"}));
}

TEST(BuiltWindow, CheckMarksStartAsLaidOutAndFollowSetChecked) {
    Fixture f;
    const MenuId on = menuId(f.window.spec(), "mnuOn");
    const MenuId off = menuId(f.window.spec(), "mnuOff");
    EXPECT_TRUE(f.window.checked(on));
    EXPECT_FALSE(f.window.checked(off));
    f.window.setChecked(on, false);
    f.window.setChecked(off, true);
    EXPECT_FALSE(f.window.checked(on));
    EXPECT_TRUE(f.window.checked(off));
    EXPECT_EQ(f.window.shown, (std::vector<std::string>{"check mnuOn off", "check mnuOff on"}));
}

TEST(BuiltWindow, TheFormHearsAnOptionOnceWhenItBecomesTheChosenOne) {
    Fixture f;
    const ControlId a = f.id("optA");
    const ControlId b = f.id("optB");
    f.window.reportChosen(a);  // chosen from the start: nothing new
    f.window.reportChosen(b);
    f.window.reportChosen(b);
    f.window.reportChosen(a);
    f.window.reportClick(f.id("cmdGo"));
    f.window.reportClick(f.id("cmdGo"));
    const std::string go = std::to_string(f.id("cmdGo"));
    EXPECT_EQ(f.events.heard,
              (std::vector<std::string>{"click " + std::to_string(b), "click " + std::to_string(a),
                                        "click " + go, "click " + go}));
}

TEST(BuiltWindow, AccessibleNamesAreTheCaptionsAsShownOrTheLayoutsOwn) {
    Fixture f;
    // clang-format off
    const std::vector<std::pair<std::string_view, std::string_view>> names{
        {"cmdGo",   "Go"},
        {"fraPick", "Pick"},
        {"optB",    "B&B"},
        {"lblNote", "Fish && &Chips"},  // a label shows its "&" as it is
        {"txtName", ""},                // never its contents
        {"txtSum",  "Sum:"},
    };
    // clang-format on
    for (const auto& [control, name] : names) {
        EXPECT_EQ(f.window.accessibleName(f.id(control)), name) << control;
    }
    f.window.setCaption(f.id("cmdGo"), "&Run");
    EXPECT_EQ(f.window.accessibleName(f.id("cmdGo")), "Run");
}

TEST(BuiltWindow, ALayoutThatFailsItsChecksBuildsNoWindow) {
    WindowSpec spec = bookkeepingWindow();
    spec.controls.back().tabPlace = 0;
    Events events;
    EXPECT_THROW(ShowingWindow(spec, events), std::invalid_argument);
}

}  // namespace
}  // namespace sumora::toolkit
