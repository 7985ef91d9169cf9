// What every backend's window keeps and decides the same way: captions in step with access keys,
// text boxes' text, check marks, the chosen option heard once, enabling and where the focus goes
// then and on activation, what is read out, the names assistive technology reads, and the text
// box that a touch screen's keypad types into.
#include "ui/toolkit/built_window.h"

#include "ui/toolkit/screen_layouts.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/test_features.h"

namespace sumora::toolkit {
namespace {

// A layout with one case of each rule the tests need: a text box without and one with its own
// accessible name, a frame with two options of which optA starts chosen, and a label, which shows
// its ampersands unchanged. Each tab place equals the control's position in the list, so the focus
// tests can be traced by counting from cmdGo at 0 to txtSum at 6. Inserting a control or changing
// a place alters the stops those tests expect.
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
    // A MenuId is used as an index into this list, so mnuFile is 0, mnuOn 1 and mnuOff 2. Only
    // mnuOn starts checked, which gives the check mark test one item to turn off and one to turn
    // on.
    spec.menu = {
        {.kind = MenuEntryKind::Title, .name = "mnuFile", .caption = "&File"},
        {.kind = MenuEntryKind::Item,  .name = "mnuOn",   .caption = "&On", .checked = true},
        {.kind = MenuEntryKind::Item,  .name = "mnuOff",  .caption = "O&ff"},
    };
    // clang-format on
    return spec;
}

// Stands in for the form: each event becomes one line in `heard`, in order of arrival. Clicks are
// written with the control's number and not its name, so expectations build their text from the
// id.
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
    // The core's own press, which this window otherwise only writes down.
    void corePress(ControlId control) { BuiltWindow::press(control); }

    void setTitle(std::string_view /*title*/) override {}
    void setVisible(bool /*visible*/) override {}
    [[nodiscard]] NativeHandle nativeHandle() const override { return 0; }
    // With the menus left to the platform, an access key of a menu title or a lone Alt ends in a
    // single request, openMenu or selectMenuBar, which this window can write down.
    [[nodiscard]] BackendFeatures features() const override { return kTestFeatures<false>; }

    // One log for all requests to the platform, so a test can compare their order as well as their
    // content, such as a focus move that must come before "disable".
    std::vector<std::string> shown;
    // What each text box holds on the platform's side. Tests write to it directly to act as the
    // user typing, which leaves no line in `shown`.
    std::map<ControlId, std::string> typed;
    // The focus as the platform reports it. Tests set or clear it to act as a user's click or a
    // platform that moved the focus; the core changes it through showFocus.
    std::optional<ControlId> focus;

  private:
    void showCaption(ControlId control, std::string_view caption) override {
        shown.push_back("caption " + controlSpec(control).name + " " + std::string(caption));
    }
    // A box without an entry reads as empty. The layout's "start" for txtName is not copied into
    // `typed`, so a test that needs contents has to put them there first.
    [[nodiscard]] std::string typedText(ControlId textBox) const override {
        const auto found = typed.find(textBox);
        return found == typed.end() ? std::string() : found->second;
    }
    // The text is kept as well as logged, so that a later text() reads back what setText wrote.
    // The log line adds one space before the text: " 10" appears as "text txtSum  10" with two.
    void showText(ControlId textBox, std::string_view text) override {
        typed[textBox] = std::string(text);
        shown.push_back("text " + controlSpec(textBox).name + " " + std::string(text));
    }
    void showChecked(MenuId item, bool checked) override {
        shown.push_back("check " + spec().menu[item].name + (checked ? " on" : " off"));
    }
    void showEnabled(ControlId control, bool enabled) override {
        shown.push_back((enabled ? "enable " : "disable ") + controlSpec(control).name);
    }
    void showChosen(ControlId option) override {
        shown.push_back("chosen " + controlSpec(option).name);
    }
    void announce(ControlId textBox, std::string_view text) override {
        shown.push_back("say " + controlSpec(textBox).name + " " + std::string(text));
    }
    [[nodiscard]] std::optional<ControlId> focused() const override { return focus; }
    // Moves `focus` as a real platform would, so that a second decision in the same test starts
    // from the new place. The reason is not logged, but a request to select the text is, as "
    // selected" at the end.
    void showFocus(ControlId control, FocusReason /*reason*/, bool selectText) override {
        focus = control;
        shown.push_back("focus " + controlSpec(control).name + (selectText ? " selected" : ""));
    }
    // Replaces the core's press, so a key test sees which control was chosen without a click
    // reaching the form. corePress runs the replaced behaviour.
    void press(ControlId control) override {
        shown.push_back("press " + controlSpec(control).name);
    }
    void openMenu(MenuId title) override { shown.push_back("open " + spec().menu[title].name); }
    void selectMenuBar() override { shown.emplace_back("select the menu bar"); }
};

// Gives each test its own window and event log. `events` has to be declared before `window`,
// because members are built in that order and the window is handed the sink when it is built.
struct Fixture {
    Events events;
    ShowingWindow window{bookkeepingWindow(), events};
    [[nodiscard]] ControlId id(std::string_view name) const {
        return controlId(window.spec(), name);
    }
};

// A letter going down while Alt is held, the stroke that reaches an access key.
constexpr KeyStroke altKey(char32_t c) {
    return {.key = Key::Character, .character = c, .alt = true};
}

// The caption is returned with its mark, "&Run", not as shown. The core keeps the table of access
// keys, so it has to replace "g" with "r" at the same time; otherwise the second stroke would
// press cmdGo again and add a line to the log.
TEST(BuiltWindow, ANewCaptionIsShownAndItsAccessKeyTakesOver) {
    Fixture f;
    f.window.setCaption(f.id("cmdGo"), "&Run");
    EXPECT_EQ(f.window.caption(f.id("cmdGo")), "&Run");
    EXPECT_EQ(f.window.text(f.id("cmdGo")), "&Run");
    EXPECT_TRUE(f.window.key(altKey(U'r')));
    EXPECT_TRUE(f.window.key(altKey(U'g')));  // taken, and nothing happens
    EXPECT_EQ(f.window.shown, (std::vector<std::string>{"caption cmdGo &Run", "press cmdGo"}));
}

// text() asks the platform for a text box and the core's own caption for other controls. The
// setters divide the same way: setCaption on txtName ends in showText, so its log line starts with
// "text" and not "caption".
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

// claimsKey answers, before the stroke is delivered, whether key() would take it. The focus is put
// in a text box because that is where plain letters and arrows belong to the control, while Tab
// and access keys still belong to the core.
TEST(BuiltWindow, AKeyAskedAheadIsClaimedWhenTheCoreTakesIt) {
    Fixture f;
    f.window.focus = f.id("txtName");
    const KeyStroke altDown{.key = Key::Alt, .alt = true};
    const KeyStroke altUp{.key = Key::Alt, .released = true};
    // Ctrl and Alt together are not an access key stroke, so the core leaves this one to the
    // platform.
    const KeyStroke copy{.key = Key::Character, .character = U'c', .control = true, .alt = true};
    // clang-format off
    const std::vector<std::pair<KeyStroke, bool>> claims{
        {{.key = Key::Tab},                                true},
        {altKey(U'g'),                                     true},  // a button's access key
        {altKey(U'f'),                                     true},  // a menu title's
        {altDown,                                          true},
        {{.key = Key::Character, .character = U'x'},       false},  // typed into the box
        {{.key = Key::Left},                               false},  // the box's caret
        {copy,                                             false},
    };
    // clang-format on
    for (const auto& [stroke, claimed] : claims) {
        EXPECT_EQ(f.window.claimsKey(stroke), claimed)
            << static_cast<int>(stroke.key) << " " << static_cast<char>(stroke.character);
    }
    EXPECT_TRUE(f.window.shown.empty());  // asking does nothing
    // Alt down, a key left to the platform, Alt let go: the Alt key was not alone.
    EXPECT_TRUE(f.window.key(altDown));
    // The question is not without effect on the Alt key: the core notes that another key came in
    // between. Without that note the release below would select the menu bar, as it does in the
    // sequence after this one.
    EXPECT_FALSE(f.window.claimsKey(copy));
    EXPECT_TRUE(f.window.key(altUp));
    EXPECT_TRUE(f.window.shown.empty());
    // Alone, it selects the menu bar.
    EXPECT_TRUE(f.window.key(altDown));
    EXPECT_TRUE(f.window.key(altUp));
    EXPECT_EQ(f.window.shown, (std::vector<std::string>{"select the menu bar"}));
}

// Five of the six calls' outcomes depend on what came before or on the kind of control: optA is
// chosen already and is silent, optB is heard once out of two reports, and optA is heard when it
// is chosen again. A command button holds no state, so both of its clicks are heard.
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

// Seven clicks give three events. The text box and the frame report none, optA is already chosen,
// and the second click on optB changes nothing.
TEST(BuiltWindow, AClickIsAButtonsOrALabelsClickAndAnOptionsChoice) {
    Fixture f;
    for (const std::string_view control :
         {"cmdGo", "lblNote", "txtName", "fraPick", "optA", "optB", "optB"}) {
        f.window.userClicked(f.id(control));
    }
    EXPECT_EQ(f.events.heard, (std::vector<std::string>{"click " + std::to_string(f.id("cmdGo")),
                                                        "click " + std::to_string(f.id("lblNote")),
                                                        "click " + std::to_string(f.id("optB"))}));
    // Only an option that becomes the chosen one is shown so, for a platform that did not.
    EXPECT_EQ(f.window.shown, (std::vector<std::string>{"chosen optB"}));
    EXPECT_TRUE(f.window.value(f.id("optB")));
}

// Calls the core's press and not the recording one. The focus has to move before the choice is
// shown, and "focus optB" carries no " selected" because an option has no text to select.
TEST(BuiltWindow, APressedOptionTakesTheFocusThenIsChosenAsAClickChoosesIt) {
    Fixture f;
    f.window.corePress(f.id("cmdGo"));
    EXPECT_TRUE(f.window.shown.empty());  // a command button keeps the focus where it is
    f.window.corePress(f.id("optB"));
    EXPECT_EQ(f.window.shown, (std::vector<std::string>{"focus optB", "chosen optB"}));
    EXPECT_EQ(f.window.focus, f.id("optB"));
    EXPECT_EQ(f.events.heard, (std::vector<std::string>{"click " + std::to_string(f.id("cmdGo")),
                                                        "click " + std::to_string(f.id("optB"))}));
}

// Access marks are removed for controls that have them: in "B&&&B" the first two ampersands stand
// for one shown "&" and the third marks the last B, which leaves "B&B". A text box gets the
// layout's accessibleName or an empty name, so what the user typed is not read as its label.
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
    // The name follows the present caption and not the one from the layout.
    f.window.setCaption(f.id("cmdGo"), "&Run");
    EXPECT_EQ(f.window.accessibleName(f.id("cmdGo")), "Run");
}

// The options share one choice, so reporting optB also clears optA without a separate call. A
// control that is not an option has the value false.
TEST(BuiltWindow, TheChosenOptionIsTheMarkedOneUntilTheUserChoosesAnother) {
    Fixture f;
    EXPECT_TRUE(f.window.value(f.id("optA")));
    EXPECT_FALSE(f.window.value(f.id("optB")));
    f.window.reportChosen(f.id("optB"));
    EXPECT_FALSE(f.window.value(f.id("optA")));
    EXPECT_TRUE(f.window.value(f.id("optB")));
    EXPECT_FALSE(f.window.value(f.id("cmdGo")));
}

// The next stop is found and focused first and the control disabled after it, so the focus does
// not rest on a disabled control in between. Each move starts where the last one ended, because
// showFocus updates `focus`.
TEST(BuiltWindow, ADisabledFocusGoesOnAsTabTakesItBeforeTheControlIsDisabled) {
    Fixture f;
    f.window.focus = f.id("cmdGo");
    f.window.setEnabled(f.id("cmdGo"), false);
    EXPECT_FALSE(f.window.available(f.id("cmdGo")));
    f.window.setEnabled(f.id("optB"), false);     // not focused: the focus stays
    f.window.setEnabled(f.id("txtName"), false);  // the frame is passed over, and so is optB
    f.window.setEnabled(f.id("cmdGo"), true);
    // From optA at place 3 the search passes optB, which is disabled, and the label at 5, and
    // stops at txtSum at 6. Its text is selected, as when Tab enters a box.
    f.window.setEnabled(f.id("optA"), false);  // on past the disabled ones, round to cmdGo
    EXPECT_EQ(f.window.shown,
              (std::vector<std::string>{"focus txtName selected", "disable cmdGo", "disable optB",
                                        "focus optA", "disable txtName", "enable cmdGo",
                                        "focus txtSum selected", "disable optA"}));
}

// Only the frame is disabled; optA becomes unavailable through its parent, and cmdGo, which has
// none, is unaffected.
TEST(BuiltWindow, AFrameThatIsDisabledTakesItsControlsWithIt) {
    Fixture f;
    f.window.setEnabled(f.id("fraPick"), false);
    EXPECT_FALSE(f.window.available(f.id("optA")));
    EXPECT_TRUE(f.window.available(f.id("cmdGo")));
}

// The window remembers its focus at deactivated(), so the platform may clear it before activated()
// asks for it back. The last line of the log has no " selected": coming back to a text box on
// activation leaves its text unselected, unlike the move made when optB was disabled.
TEST(BuiltWindow, AnActiveWindowGetsItsFocusBackOrTheNextPlaceThatCanTakeIt) {
    Fixture f;
    f.window.focus = f.id("optB");
    f.window.deactivated();
    f.window.focus.reset();  // the platform took it elsewhere
    f.window.activated();
    f.window.deactivated();
    f.window.setEnabled(f.id("optB"), false);  // while inactive: nobody has the focus there
    f.window.focus.reset();
    f.window.activated();
    EXPECT_EQ(f.window.shown, (std::vector<std::string>{"focus optB", "focus txtSum selected",
                                                        "disable optB", "focus txtSum"}));
}

// The window is made active and a text box focused first, so that each case below changes one
// condition. The two flags are, in order, a touch screen and a keypad beside the window's own
// layout; a null layout means the window's own.
TEST(BuiltWindow, AKeypadTypesIntoTheFocusedTextBoxOnATouchScreenOnly) {
    Fixture f;
    const ScreenLayout withKeypad{.keypadColumns = 4};
    const ScreenLayout without{};
    f.window.setShown(true);
    f.window.setActive(true);
    f.window.focus = f.id("txtName");
    EXPECT_EQ(keypadTarget(f.window, &withKeypad, true, false), f.id("txtName"));
    // A mouse's screen, a layout without a keypad, the window's own layout.
    EXPECT_EQ(keypadTarget(f.window, &withKeypad, false, false), std::nullopt);
    EXPECT_EQ(keypadTarget(f.window, &without, true, false), std::nullopt);
    EXPECT_EQ(keypadTarget(f.window, nullptr, true, false), std::nullopt);
    // A keypad beside the window's own layout, on a touch screen only.
    EXPECT_EQ(keypadTarget(f.window, nullptr, true, true), f.id("txtName"));
    EXPECT_EQ(keypadTarget(f.window, nullptr, false, true), std::nullopt);
    // A box that takes no typing, a button, a window that is not active.
    f.window.setEnabled(f.id("txtName"), false);
    // Disabling the focused box has just moved the focus on, so it is put back here. Otherwise the
    // next check would test an option button and not a disabled text box.
    f.window.focus = f.id("txtName");
    EXPECT_EQ(keypadTarget(f.window, &withKeypad, true, false), std::nullopt);
    f.window.setEnabled(f.id("txtName"), true);
    f.window.focus = f.id("cmdGo");
    EXPECT_EQ(keypadTarget(f.window, &withKeypad, true, false), std::nullopt);
    f.window.focus = f.id("txtSum");
    EXPECT_EQ(keypadTarget(f.window, &withKeypad, true, false), f.id("txtSum"));
    f.window.setActive(false);
    // The focus is set again so that the missing target can only come from the window being
    // inactive.
    f.window.focus = f.id("txtSum");
    EXPECT_EQ(keypadTarget(f.window, &withKeypad, true, false), std::nullopt);
}

// A disabled text box is one that only the program writes to, so its new text is announced, even
// when it is the same as before: a second "Right!" answers a second guess.
TEST(BuiltWindow, WhatTheProgramWritesWhereNobodyTypesIsReadOutEveryTime) {
    Fixture f;
    f.window.setEnabled(f.id("txtSum"), false);
    // Drops the "disable txtSum" line, so the expected log starts with the first text.
    f.window.shown.clear();
    f.window.setText(f.id("txtSum"), "Right!");
    f.window.setText(f.id("txtSum"), "Right!");
    f.window.setText(f.id("txtSum"), "");        // emptied: nothing to say
    f.window.setText(f.id("txtName"), "typed");  // a box the user types into
    EXPECT_EQ(f.window.shown, (std::vector<std::string>{"text txtSum Right!", "say txtSum Right!",
                                                        "text txtSum Right!", "say txtSum Right!",
                                                        "text txtSum ", "text txtName typed"}));
}

// Moving txtSum from place 6 to 0 gives it the place of cmdGo. The constructor throws for the
// duplicate, so a window with an ambiguous tab order does not come into being.
TEST(BuiltWindow, ALayoutThatFailsItsChecksBuildsNoWindow) {
    WindowSpec spec = bookkeepingWindow();
    spec.controls.back().tabPlace = 0;
    Events events;
    EXPECT_THROW(ShowingWindow(spec, events), std::invalid_argument);
}

}  // namespace
}  // namespace sumora::toolkit
