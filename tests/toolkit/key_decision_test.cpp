// What each key stroke does, decided by the core for every backend: each key with and without
// each modifier, on each kind of control, in a small window of its own.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/keyboard.h"

namespace sumora::toolkit {
namespace {

// A button, a text box, a frame of two option buttons, a label and a two-by-two arrow grid, in
// that tab order; a menu bar with two titles.
WindowSpec keyboardWindow() {
    using enum ControlKind;
    WindowSpec spec{.name = "frmSmall"};
    // clang-format off
    spec.controls = {
        {.kind = CommandButton, .name = "cmdGo",   .caption = "&Go",     .tabPlace = 0},
        {.kind = TextBox,       .name = "txtName",                       .tabPlace = 1},
        {.kind = Frame,         .name = "fraPick", .caption = "&Pick",   .tabPlace = 2},
        {.kind = OptionButton,  .name = "optA",    .caption = "&Apple",  .parent = "fraPick",
         .tabPlace = 3},
        {.kind = OptionButton,  .name = "optB",    .caption = "&Berry",  .parent = "fraPick",
         .tabPlace = 4},
        {.kind = Label,         .name = "lblNote", .caption = "&Note",   .tabPlace = 5},
        {.kind = CommandButton, .name = "cmd11",   .caption = "1",       .tabPlace = 6},
        {.kind = CommandButton, .name = "cmd12",   .caption = "2",       .tabPlace = 7},
        {.kind = CommandButton, .name = "cmd21",   .caption = "3",       .tabPlace = 8},
        {.kind = CommandButton, .name = "cmd22",   .caption = "4",       .tabPlace = 9},
    };
    spec.menu = {
        {.kind = MenuEntryKind::Title, .name = "mnuFile", .caption = "&File"},
        {.kind = MenuEntryKind::Item,  .name = "mnuQuit", .caption = "&Quit"},
        {.kind = MenuEntryKind::Title, .name = "mnuHelp", .caption = "&Help"},
    };
    // clang-format on
    spec.arrowGrid = {{"cmd11", "cmd12"}, {"cmd21", "cmd22"}};
    return spec;
}

class Target final : public KeyboardTarget {
  public:
    explicit Target(const WindowSpec& spec) : spec_(spec) {}

    [[nodiscard]] bool available(ControlId control) const override {
        return !unavailable.contains(spec_.controls[control].name);
    }
    [[nodiscard]] std::optional<ControlId> focused() const override { return focus; }
    void moveFocus(ControlId control, FocusReason /*reason*/, bool selectText) override {
        focus = control;
        requests.push_back("focus " + spec_.controls[control].name +
                           (selectText ? " selected" : ""));
    }
    void press(ControlId control) override {
        requests.push_back("press " + spec_.controls[control].name);
    }
    void openMenu(MenuId title) override { requests.push_back("open " + spec_.menu[title].name); }
    void selectMenuBar() override { requests.emplace_back("select the menu bar"); }

    std::set<std::string> unavailable;
    std::optional<ControlId> focus;
    std::vector<std::string> requests;

  private:
    const WindowSpec& spec_;
};

// The decision as one line: what happens and to which control or menu.
std::string describe(const KeyDecision& decision, const WindowSpec& spec) {
    switch (decision.kind) {
        case KeyDecision::Kind::LeaveToControl:
            return "leave";
        case KeyDecision::Kind::Nothing:
            return "nothing";
        case KeyDecision::Kind::MoveFocus:
            return "focus " + spec.controls[decision.control].name +
                   (decision.selectText ? " selected" : "");
        case KeyDecision::Kind::Press:
            return "press " + spec.controls[decision.control].name;
        case KeyDecision::Kind::OpenMenu:
            return "open " + spec.menu[decision.menu].name;
        case KeyDecision::Kind::SelectMenuBar:
            return "menu bar";
    }
    return "?";
}

struct Case {
    std::string_view focus;  // empty: no control has the focus
    KeyStroke stroke;
    std::string_view expected;
};

KeyStroke key(Key k, bool shift = false, bool control = false, bool alt = false) {
    return {.key = k, .shift = shift, .control = control, .alt = alt};
}

KeyStroke character(char32_t c, bool shift = false, bool control = false, bool alt = false) {
    return {.key = Key::Character, .character = c, .shift = shift, .control = control, .alt = alt};
}

constexpr bool kShift = true;
constexpr bool kCtrl = true;
constexpr bool kAlt = true;

TEST(KeyDecision, EachKeyWithEachModifierOnEachKindOfControl) {
    using enum Key;
    const std::vector<Case> cases{
        // Tab and Shift+Tab follow the tab places; with Ctrl or Alt Tab is the platform's.
        {"cmdGo", key(Tab), "focus txtName selected"},
        {"cmdGo", key(Tab, kShift), "focus cmd22"},
        {"txtName", key(Tab, !kShift, kCtrl), "leave"},
        {"txtName", key(Tab, !kShift, !kCtrl, kAlt), "leave"},
        {"", key(Tab), "focus cmdGo"},
        {"", key(Tab, kShift), "focus cmd22"},
        // The frame and the label are passed over; each option button is a place.
        {"txtName", key(Tab), "focus optA"},
        {"optB", key(Tab), "focus cmd11"},
        {"cmd11", key(Tab, kShift), "focus optB"},
        // Arrows move across the grid and stop at its edge; with Ctrl or Alt they are the
        // platform's; with Shift a text box's (it selects) and nothing elsewhere.
        {"cmd11", key(Right), "focus cmd12"},
        {"cmd11", key(Down), "focus cmd21"},
        {"cmd11", key(Left), "nothing"},
        {"cmd11", key(Up), "nothing"},
        {"cmd22", key(Up), "focus cmd12"},
        {"cmd11", key(Right, kShift), "nothing"},
        {"txtName", key(Right, kShift), "leave"},
        {"cmd11", key(Right, !kShift, kCtrl), "leave"},
        {"cmd11", key(Down, !kShift, !kCtrl, kAlt), "leave"},
        // In the option group Down and Right choose the next option, Up and Left the one
        // before, round the group.
        {"optA", key(Down), "press optB"},
        {"optA", key(Right), "press optB"},
        {"optB", key(Down), "press optA"},
        {"optA", key(Up), "press optB"},
        {"optB", key(Left), "press optA"},
        // A text box's caret keys are its own; elsewhere they do nothing, and nothing scrolls.
        {"txtName", key(Left), "leave"},
        {"txtName", key(Home), "leave"},
        {"txtName", key(End, kShift), "leave"},
        {"txtName", key(PageDown), "nothing"},
        {"cmdGo", key(Down), "nothing"},
        {"cmdGo", key(Left), "nothing"},
        {"cmdGo", key(PageUp), "nothing"},
        {"cmdGo", key(Home), "nothing"},
        {"cmd11", key(End), "nothing"},
        {"optA", key(PageDown), "nothing"},
        {"cmdGo", key(Home, !kShift, kCtrl), "leave"},
        {"", key(Down), "leave"},
        // Esc closes nothing and presses nothing.
        {"cmdGo", key(Escape), "nothing"},
        {"txtName", key(Escape), "nothing"},
        {"cmdGo", key(Escape, kShift), "leave"},
        // Enter presses the focused command button, and only that, only unmodified.
        {"cmdGo", key(Enter), "press cmdGo"},
        {"cmd12", key(Enter), "press cmd12"},
        {"cmdGo", key(Enter, kShift), "leave"},
        {"cmdGo", key(Enter, !kShift, kCtrl), "leave"},
        {"cmdGo", key(Enter, !kShift, !kCtrl, kAlt), "leave"},
        {"txtName", key(Enter), "nothing"},
        {"optA", key(Enter), "nothing"},
        {"", key(Enter), "leave"},
        // Space and other keys are the control's: Space presses a button by itself.
        {"cmdGo", key(Space), "leave"},
        {"optA", key(Space), "leave"},
        {"cmdGo", key(Other), "leave"},
        // Alt+character: access keys of controls before menu titles, either case, from any
        // control; a frame's key leads to its next place; a label marks none.
        {"txtName", character(U'g', !kShift, !kCtrl, kAlt), "press cmdGo"},
        {"cmd11", character(U'G', kShift, !kCtrl, kAlt), "press cmdGo"},
        {"cmdGo", character(U'b', !kShift, !kCtrl, kAlt), "press optB"},
        {"cmdGo", character(U'p', !kShift, !kCtrl, kAlt), "focus optA"},
        {"cmdGo", character(U'f', !kShift, !kCtrl, kAlt), "open mnuFile"},
        {"", character(U'h', !kShift, !kCtrl, kAlt), "open mnuHelp"},
        {"cmdGo", character(U'n', !kShift, !kCtrl, kAlt), "nothing"},
        {"cmdGo", character(U'z', !kShift, !kCtrl, kAlt), "nothing"},
        // A menu item's key is its open menu's, not the window's.
        {"cmdGo", character(U'q', !kShift, !kCtrl, kAlt), "nothing"},
        // With Ctrl a character is the control's own (copy, paste), Alt or not.
        {"txtName", character(U'c', !kShift, kCtrl), "leave"},
        {"cmdGo", character(U'g', !kShift, kCtrl, kAlt), "leave"},
        // Without Alt a letter is typing in a text box and nothing anywhere else.
        {"txtName", character(U'g'), "leave"},
        {"txtName", character(U'G', kShift), "leave"},
        {"cmdGo", character(U'g'), "nothing"},
        {"optA", character(U'b'), "nothing"},
        {"cmd11", character(U'x'), "nothing"},
        {"", character(U'g'), "nothing"},
        // F10 selects the menu bar from any control; with a modifier it is the platform's. The
        // Alt key pressed is taken and does nothing until it is let go.
        {"cmdGo", key(F10), "menu bar"},
        {"txtName", key(F10), "menu bar"},
        {"", key(F10), "menu bar"},
        {"cmdGo", key(F10, kShift), "leave"},
        {"txtName", key(Alt, !kShift, !kCtrl, kAlt), "nothing"},
    };
    const WindowSpec spec = keyboardWindow();
    const Keyboard keyboard(spec);
    for (const Case& c : cases) {
        Target target(spec);
        if (!c.focus.empty()) {
            target.focus = controlId(spec, c.focus);
        }
        const KeyStroke& s = c.stroke;
        EXPECT_EQ(describe(keyboard.decide(s, target), spec), c.expected)
            << "focus " << (c.focus.empty() ? "nowhere" : c.focus) << ", key "
            << static_cast<int>(s.key) << " '" << static_cast<char>(s.character) << "'"
            << (s.shift ? " +Shift" : "") << (s.control ? " +Ctrl" : "") << (s.alt ? " +Alt" : "");
    }
}

TEST(KeyDecision, TheAltKeyLetGoAloneSelectsTheMenuBarOfAWindowThatHasOne) {
    const WindowSpec spec = keyboardWindow();
    const Keyboard keyboard(spec);
    Target target(spec);
    const KeyStroke letGo{.key = Key::Alt, .released = true};
    EXPECT_EQ(describe(keyboard.decide(letGo, target, true), spec), "menu bar");
    EXPECT_EQ(describe(keyboard.decide(letGo, target, false), spec), "nothing");
    // Any other key let go means nothing.
    EXPECT_EQ(describe(keyboard.decide({.key = Key::F10, .released = true}, target, true), spec),
              "nothing");
    WindowSpec noMenus = spec;
    noMenus.menu.clear();
    const Keyboard withoutMenus(noMenus);
    EXPECT_EQ(describe(withoutMenus.decide(letGo, target, true), spec), "nothing");
    EXPECT_EQ(describe(withoutMenus.decide(key(Key::F10), target), spec), "nothing");
}

TEST(KeyDecision, UnavailableControlsArePassedOverByEveryKey) {
    const WindowSpec spec = keyboardWindow();
    const Keyboard keyboard(spec);
    Target target(spec);
    target.unavailable = {"txtName", "optA", "cmd12", "cmdGo"};
    target.focus = controlId(spec, "cmd11");
    EXPECT_EQ(describe(keyboard.decide(key(Key::Right), target), spec), "nothing");
    EXPECT_EQ(describe(keyboard.decide(key(Key::Tab, kShift), target), spec), "focus optB");
    EXPECT_EQ(describe(keyboard.decide(character(U'g', false, false, kAlt), target), spec),
              "nothing");
    // The frame's key leads past its unavailable first option to the next place.
    EXPECT_EQ(describe(keyboard.decide(character(U'p', false, false, kAlt), target), spec),
              "focus optB");
    target.unavailable = {"cmdGo", "txtName", "optA", "optB", "cmd11", "cmd12", "cmd21", "cmd22"};
    EXPECT_EQ(describe(keyboard.decide(key(Key::Tab), target), spec), "nothing");
}

TEST(KeyDecision, AnOptionArrowPassesOverUnavailableOptionsAndStaysWhenNoneIsLeft) {
    const WindowSpec spec = keyboardWindow();
    const Keyboard keyboard(spec);
    Target target(spec);
    target.focus = controlId(spec, "optA");
    target.unavailable = {"optB"};
    EXPECT_EQ(describe(keyboard.decide(key(Key::Down), target), spec), "nothing");
    EXPECT_EQ(describe(keyboard.decide(key(Key::Up), target), spec), "nothing");
}

TEST(KeyDecision, ATextBoxReachedByTabOrAnAccessKeyHasItsTextSelectedAndOnlyThen) {
    // clang-format off
    const std::vector<std::pair<FocusReason, bool>> reasons{
        {FocusReason::Tab,         true},
        {FocusReason::Backtab,     true},
        {FocusReason::AccessKey,   true},
        {FocusReason::Unavailable, true},
        {FocusReason::Arrow,       false},
        {FocusReason::First,       false},
        {FocusReason::Activation,  false},
    };
    // clang-format on
    for (const auto& [reason, selected] : reasons) {
        EXPECT_EQ(selectsText(ControlKind::TextBox, reason), selected) << static_cast<int>(reason);
        EXPECT_FALSE(selectsText(ControlKind::CommandButton, reason)) << static_cast<int>(reason);
    }
}

TEST(KeyDecision, ActivationGivesTheFocusBackOrGoesOnFromItAsTabDoes) {
    const WindowSpec spec = keyboardWindow();
    const Keyboard keyboard(spec);
    Target target(spec);
    const auto name = [&spec](std::optional<ControlId> id) {
        return id ? spec.controls[*id].name : std::string("none");
    };
    EXPECT_EQ(name(keyboard.onActivation(controlId(spec, "optB"), target)), "optB");
    EXPECT_EQ(name(keyboard.onActivation(std::nullopt, target)), "cmdGo");
    target.unavailable = {"optB", "cmd11"};
    EXPECT_EQ(name(keyboard.onActivation(controlId(spec, "optB"), target)), "cmd12");
    EXPECT_EQ(name(keyboard.onFrom(controlId(spec, "optB"), target)), "cmd12");
}

TEST(KeyDecision, HandleCarriesTheDecisionOutAndSaysWhetherTheKeyWasTaken) {
    const WindowSpec spec = keyboardWindow();
    const Keyboard keyboard(spec);
    Target target(spec);
    target.focus = controlId(spec, "cmd11");
    EXPECT_TRUE(keyboard.handle(key(Key::Down), target));
    EXPECT_TRUE(keyboard.handle(key(Key::Enter), target));
    EXPECT_TRUE(keyboard.handle(character(U'h', false, false, kAlt), target));
    EXPECT_TRUE(keyboard.handle(character(U'x'), target));
    EXPECT_FALSE(keyboard.handle(key(Key::Space), target));
    EXPECT_EQ(target.requests,
              (std::vector<std::string>{"focus cmd21", "press cmd21", "open mnuHelp"}));
}

TEST(KeyDecision, AChangedCaptionChangesTheAccessKey) {
    const WindowSpec spec = keyboardWindow();
    Keyboard keyboard(spec);
    Target target(spec);
    keyboard.setCaption(controlId(spec, "cmdGo"), "&Run");
    EXPECT_EQ(describe(keyboard.decide(character(U'r', false, false, kAlt), target), spec),
              "press cmdGo");
    EXPECT_EQ(describe(keyboard.decide(character(U'g', false, false, kAlt), target), spec),
              "nothing");
}

}  // namespace
}  // namespace sumora::toolkit
