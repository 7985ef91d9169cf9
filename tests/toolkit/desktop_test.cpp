// The window manager of a backend that has none of its own: which window is active and takes
// the keys, what a press of the pointer does to the activation and the open menus, and a focus
// that the platform moved by itself.
#include "ui/toolkit/desktop.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/test_features.h"
#include "tests/toolkit/small_window.h"
#include "ui/toolkit/built_window.h"

namespace sumora::toolkit {
namespace {

class MenuEvents final : public WindowEvents {
  public:
    void clicked(ControlId /*control*/) override {}
    void menuChosen(MenuId item) override { chosen.push_back(item); }
    void closeRequested() override {}

    std::vector<MenuId> chosen;
};

// The tests' small window, checked as a built window's layout is: one option chosen.
WindowSpec drawnLayout() {
    WindowSpec spec = tests::smallWindow();
    spec.controls.at(controlId(spec, "optOne")).chosen = true;
    return spec;
}

// A window that draws its menus and writes down what it is asked to show, as "name: what".
class DrawnWindow final : public BuiltWindow {
  public:
    DrawnWindow(std::string name, Desktop& desktop, std::vector<std::string>& shown)
        : BuiltWindow(drawnLayout(), events_),
          name_(std::move(name)),
          desktop_(desktop),
          shown_(shown) {
        desktop_.add(*this);
    }
    DrawnWindow(const DrawnWindow&) = delete;
    DrawnWindow& operator=(const DrawnWindow&) = delete;
    DrawnWindow(DrawnWindow&&) = delete;
    DrawnWindow& operator=(DrawnWindow&&) = delete;
    ~DrawnWindow() override { desktop_.remove(*this); }

    void setTitle(std::string_view /*title*/) override {}
    void setVisible(bool visible) override {
        visible ? desktop_.shown(*this) : desktop_.hidden(*this);
    }
    [[nodiscard]] NativeHandle nativeHandle() const override { return 0; }
    [[nodiscard]] ControlId id(std::string_view control) const {
        return controlId(spec(), control);
    }
    [[nodiscard]] std::string focusName() const {
        return focused() ? controlSpec(*focused()).name : "none";
    }

    MenuEvents events_;

  private:
    void write(const std::string& what) { shown_.push_back(name_ + ": " + what); }
    void showCaption(ControlId /*control*/, std::string_view /*caption*/) override {}
    [[nodiscard]] std::string typedText(ControlId /*textBox*/) const override { return {}; }
    void showText(ControlId /*textBox*/, std::string_view /*text*/) override {}
    void showChecked(MenuId /*item*/, bool /*checked*/) override {}
    void showEnabled(ControlId /*control*/, bool /*enabled*/) override {}
    void announce(ControlId /*textBox*/, std::string_view /*text*/) override {}
    void showFocus(ControlId control, FocusReason /*reason*/, bool /*selectText*/) override {
        write("focus " + controlSpec(control).name);
    }
    void press(ControlId control) override { write("press " + controlSpec(control).name); }
    void openMenu(MenuId title) override { openDrawnMenu(title); }
    void selectMenuBar() override { selectDrawnMenuBar(); }
    [[nodiscard]] BackendFeatures features() const override { return kTestFeatures<true>; }
    void showMenu(std::optional<MenuId> title, std::optional<MenuId> marked,
                  bool dropped) override {
        write("menu " + (title ? spec().menu[*title].name : std::string("closed")) +
              (marked ? " at " + spec().menu[*marked].name : std::string()) +
              (title && !dropped ? " in the bar" : ""));
    }
    void showActive(bool active) override { write(active ? "active" : "inactive"); }

    std::string name_;
    Desktop& desktop_;
    std::vector<std::string>& shown_;
};

struct TwoWindows {
    Desktop desktop;
    std::vector<std::string> shown;
    DrawnWindow main{"main", desktop, shown};
    DrawnWindow other{"other", desktop, shown};
};

constexpr KeyStroke kAltHelp{.key = Key::Character, .character = U'h', .alt = true};

TEST(Desktop, AWindowShownForTheFirstTimeTakesItsFirstPlaceAndTheActivation) {
    TwoWindows f;
    f.main.setVisible(true);
    f.other.noteFocus(f.other.id("cmdGo"));  // its Load put the focus there
    f.other.setVisible(true);
    EXPECT_EQ(f.desktop.active(), &f.other);
    EXPECT_EQ(f.other.focusName(), "cmdGo");
    f.other.setVisible(false);
    EXPECT_EQ(f.desktop.active(), nullptr);  // which one comes next is the registry's to say
    f.desktop.activate(f.other);             // hidden: nothing to activate
    EXPECT_EQ(f.desktop.active(), nullptr);
    // The first place is set when the window is first shown, then given back as it becomes
    // active; a focus that Load set is only given back.
    EXPECT_EQ(f.shown,
              (std::vector<std::string>{"main: focus cmdA1", "main: focus cmdA1", "main: active",
                                        "main: inactive", "other: focus cmdGo", "other: active",
                                        "other: inactive"}));
}

TEST(Desktop, APressClosesTheOtherMenusActivatesItsWindowAndSaysWhetherItTakesTheFocus) {
    TwoWindows f;
    f.main.setVisible(true);
    f.other.setVisible(true);
    EXPECT_TRUE(f.desktop.key(kAltHelp));  // the active window's menu opens
    f.shown.clear();
    // A press on the open menu leaves it open.
    EXPECT_FALSE(f.desktop.pointerDown({.window = &f.other, .control = {}, .onMenu = true}));
    EXPECT_TRUE(f.other.menuOpen());
    // A press on a label of the other window: the menu closes, that window becomes active, and
    // the label takes no focus.
    EXPECT_FALSE(f.desktop.pointerDown({.window = &f.main, .control = f.main.id("lblNote")}));
    EXPECT_FALSE(f.other.menuOpen());
    EXPECT_EQ(f.desktop.active(), &f.main);
    EXPECT_TRUE(f.desktop.pointerDown(
        {.window = &f.main, .control = f.main.id("cmdB2"), .kind = PointerKind::Touch}));
    EXPECT_FALSE(f.desktop.pointerDown({.window = nullptr, .control = {}}));
    EXPECT_EQ(f.shown, (std::vector<std::string>{"other: menu closed", "other: inactive",
                                                 "main: focus cmdA1", "main: active"}));
}

TEST(Desktop, AFocusThePlatformMovedMakesItsWindowActiveWithNothingGivenBack) {
    TwoWindows f;
    f.main.setVisible(true);
    f.other.setVisible(true);
    f.shown.clear();
    f.desktop.focusMoved(f.main, f.main.id("txtGuess"));
    EXPECT_EQ(f.desktop.active(), &f.main);
    EXPECT_EQ(f.main.focusName(), "txtGuess");
    EXPECT_EQ(f.shown, (std::vector<std::string>{"other: inactive"}));
    // The other window keeps its focus for when it is active again.
    f.desktop.activate(f.other);
    EXPECT_EQ(f.other.focusName(), "cmdA1");
}

TEST(Desktop, KeysGoToTheActiveWindowAndItsOpenMenuFirst) {
    TwoWindows f;
    f.main.setVisible(true);
    f.other.setVisible(true);
    f.desktop.activate(f.main);
    EXPECT_TRUE(f.desktop.key(kAltHelp));
    f.shown.clear();
    EXPECT_TRUE(f.desktop.key({.key = Key::Right}));  // the menu's, not the window's
    EXPECT_TRUE(f.desktop.key({.key = Key::Down}));
    EXPECT_TRUE(f.desktop.key(kAltHelp));  // closes File, opens Help
    f.desktop.focusLeft();                 // the page lost the focus
    EXPECT_TRUE(f.desktop.key(kAltHelp));
    EXPECT_TRUE(f.desktop.key({.key = Key::Enter}));
    EXPECT_FALSE(f.main.menuOpen());
    EXPECT_EQ(f.main.events_.chosen, (std::vector<MenuId>{menuId(f.main.spec(), "mnuAbout")}));
    EXPECT_EQ(f.shown,
              (std::vector<std::string>{"main: menu mnuFile at mnuOpen",
                                        "main: menu mnuFile at mnuSave", "main: menu closed",
                                        "main: menu mnuHelp at mnuAbout", "main: menu closed",
                                        "main: menu mnuHelp at mnuAbout", "main: menu closed"}));
}

TEST(Desktop, TheAltKeyLetGoAloneSelectsTheBarAndLeavesItButNotAMenuItsLetterOpened) {
    TwoWindows f;
    f.main.setVisible(true);
    f.shown.clear();
    const KeyStroke altDown{.key = Key::Alt, .alt = true};
    const KeyStroke altUp{.key = Key::Alt, .released = true};
    // Alt and H: the Help menu opens, and stays open when the Alt key is let go.
    for (const KeyStroke& stroke : {altDown, kAltHelp, altUp}) {
        EXPECT_TRUE(f.desktop.key(stroke));
    }
    EXPECT_TRUE(f.main.menuOpen());
    // The Alt key alone: the menus close; alone again: the bar is selected.
    for (const KeyStroke& stroke : {altDown, altUp, altDown, altUp}) {
        EXPECT_TRUE(f.desktop.key(stroke));
    }
    EXPECT_TRUE(f.desktop.key({.key = Key::Right}));
    EXPECT_TRUE(f.desktop.key({.key = Key::Down}));
    EXPECT_TRUE(f.desktop.key({.key = Key::F10}));  // leaves the menus
    EXPECT_FALSE(f.main.menuOpen());
    EXPECT_EQ(f.shown, (std::vector<std::string>{
                           "main: menu mnuHelp at mnuAbout", "main: menu closed",
                           "main: menu mnuFile in the bar", "main: menu mnuHelp in the bar",
                           "main: menu mnuHelp at mnuAbout", "main: menu closed"}));
}

}  // namespace
}  // namespace sumora::toolkit
