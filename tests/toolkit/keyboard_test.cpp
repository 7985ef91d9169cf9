// The keyboard rules with no display: what each key asks of a backend's window, recorded on a
// small window of the tests' own.
#include "ui/toolkit/keyboard.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/toolkit/small_window.h"

namespace sumora::toolkit {
namespace {

// The small window's controls with its text box and cmdOff disabled, and the focus where the
// rules put it; every request is written down.
class RecordingTarget final : public KeyboardTarget {
  public:
    explicit RecordingTarget(const WindowSpec& spec) : spec_(spec) {}

    [[nodiscard]] bool available(ControlId control) const override {
        return !unavailable.contains(spec_.controls[control].name);
    }
    [[nodiscard]] std::optional<ControlId> focused() const override { return focus; }
    void moveFocus(ControlId control, FocusReason reason, bool /*selectText*/) override {
        focus = control;
        requests.push_back("focus " + spec_.controls[control].name + reasonName(reason));
    }
    void press(ControlId control) override {
        requests.push_back("press " + spec_.controls[control].name);
    }
    void openMenu(MenuId title) override { requests.push_back("open " + spec_.menu[title].name); }
    void selectMenuBar() override { requests.emplace_back("select the menu bar"); }

    std::set<std::string> unavailable{"txtGuess", "cmdOff"};
    std::optional<ControlId> focus;
    std::vector<std::string> requests;

  private:
    static std::string reasonName(FocusReason reason) {
        switch (reason) {
            case FocusReason::Tab:
                return " by Tab";
            case FocusReason::Backtab:
                return " by Shift+Tab";
            case FocusReason::Arrow:
                return " by an arrow";
            case FocusReason::AccessKey:
                return " by an access key";
            case FocusReason::Activation:
                return " on activation";
            case FocusReason::Unavailable:
                return " on from a disabled control";
            case FocusReason::Press:
                return " by a press";
            case FocusReason::First:
                break;
        }
        return " first";
    }

    const WindowSpec& spec_;
};

TEST(Keyboard, EachKeyAsksTheWindowForOneThing) {
    const WindowSpec spec = tests::smallWindow();
    Keyboard keyboard(spec);
    RecordingTarget window(spec);
    keyboard.focusFirst(window);
    EXPECT_EQ(window.requests, std::vector<std::string>{"focus cmdA1 first"});
    window.focus = controlId(spec, "cmdB1");

    const auto alt = [&](char32_t c, bool withAlt = true) {
        return keyboard.accessKey({.character = c, .alt = withAlt}, window);
    };
    using enum TabDirection;
    struct Step {
        const char* key = "";
        std::function<bool()> press;
        bool handled = false;
        std::vector<std::string> requests;
    };
    // In order, from cmdB1: the steps that move the focus move it from where the last one left it.
    const std::vector<Step> steps{
        {"Tab", [&] { return keyboard.tab(Forward, window); }, true, {"focus optOne by Tab"}},
        {"Shift+Tab",
         [&] { return keyboard.tab(Backward, window); },
         true,
         {"focus cmdB1 by Shift+Tab"}},
        {"Down at the edge", [&] { return keyboard.arrow(Arrow::Down, window); }, true, {}},
        {"Up",
         [&] { return keyboard.arrow(Arrow::Up, window); },
         true,
         {"focus cmdA1 by an arrow"}},
        {"Left at the edge", [&] { return keyboard.arrow(Arrow::Left, window); }, true, {}},
        {"Alt+G", [&] { return alt(U'g'); }, true, {"press cmdGo"}},
        {"Alt+V", [&] { return alt(U'V'); }, true, {"press cmdSalt"}},
        {"Alt+F", [&] { return alt(U'f'); }, true, {"open mnuFile"}},
        // Taken, and nothing happens: a letter is typing only in a text box.
        {"Alt+Q", [&] { return alt(U'q'); }, true, {}},
        {"g", [&] { return alt(U'g', false); }, true, {}},
        {"Alt+P", [&] { return alt(U'p'); }, true, {"focus optOne by an access key"}},
    };
    for (const Step& step : steps) {
        window.requests.clear();
        EXPECT_EQ(step.press(), step.handled) << step.key;
        EXPECT_EQ(window.requests, step.requests) << step.key;
    }

    // In the option group an arrow chooses the next option; with nothing focused an arrow key is
    // the platform's.
    window.requests.clear();
    EXPECT_TRUE(keyboard.arrow(Arrow::Right, window));
    EXPECT_EQ(window.requests, std::vector<std::string>{"press optTwo"});
    window.requests.clear();
    window.focus.reset();
    EXPECT_FALSE(keyboard.arrow(Arrow::Right, window));
    // A changed caption brings its own key.
    keyboard.setCaption(controlId(spec, "cmdGo"), "Go &East");
    EXPECT_TRUE(alt(U'e'));
    EXPECT_EQ(window.requests, std::vector<std::string>{"press cmdGo"});
    // With nothing to focus or press, Tab and the access keys do nothing; the keys never leave
    // the window.
    window.requests.clear();
    for (const ControlSpec& control : spec.controls) {
        window.unavailable.insert(control.name);
    }
    EXPECT_TRUE(keyboard.tab(Forward, window));
    EXPECT_TRUE(alt(U'e'));
    keyboard.focusFirst(window);
    EXPECT_TRUE(window.requests.empty());
}

TEST(KeyTable, APlatformsCodeIsItsKeyAndAnUnknownCodeIsOther) {
    constexpr std::array<std::pair<int, Key>, 3> kTable{
        {{9, Key::Tab}, {13, Key::Enter}, {3, Key::Enter}}};
    EXPECT_EQ(keyIn(kTable, 9), Key::Tab);
    EXPECT_EQ(keyIn(kTable, 3), Key::Enter);
    EXPECT_EQ(keyIn(kTable, 10), Key::Other);
    EXPECT_EQ(keyIn(std::array<std::pair<std::string_view, Key>, 1>{{{"F10", Key::F10}}},
                    std::string_view("F10")),
              Key::F10);
}

TEST(KeyTable, ATypedCharacterIsACharacterTheSpaceTheSpaceKeyAndAControlCharacterNone) {
    EXPECT_EQ(typedStroke({.alt = true}, U'x'),
              (KeyStroke{.key = Key::Character, .character = U'x', .alt = true}));
    EXPECT_EQ(typedStroke({}, U'\u00e9'),
              (KeyStroke{.key = Key::Character, .character = U'\u00e9'}));
    EXPECT_EQ(typedStroke({.shift = true}, U' '), (KeyStroke{.key = Key::Space, .shift = true}));
    // Ctrl+C and Esc.
    EXPECT_EQ(typedStroke({.control = true}, U'\x03'), (KeyStroke{.control = true}));
    EXPECT_EQ(typedStroke({}, U'\x1b'), KeyStroke{});
}

}  // namespace
}  // namespace sumora::toolkit
