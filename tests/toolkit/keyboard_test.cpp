// The keyboard rules with no display: what each key asks of a backend's window, recorded from
// the main window's layout.
#include "ui/toolkit/keyboard.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/main_window/main_window_layout.h"

namespace sumora::toolkit {
namespace {

// The main window's controls with the guess box disabled, as in give mode, and the focus where
// the rules put it; every request is written down.
class RecordingWindow final : public KeyboardTarget {
  public:
    explicit RecordingWindow(const WindowSpec& spec) : spec_(spec) {}

    [[nodiscard]] bool available(ControlId control) const override {
        return !unavailable.contains(spec_.controls[control].name);
    }
    [[nodiscard]] std::optional<ControlId> focused() const override { return focus; }
    void moveFocus(ControlId control, FocusReason reason) override {
        focus = control;
        requests.push_back("focus " + spec_.controls[control].name + reasonName(reason));
    }
    void press(ControlId control) override {
        requests.push_back("press " + spec_.controls[control].name);
    }
    void openMenu(MenuId title, char32_t key) override {
        requests.push_back("open " + spec_.menu[title].name + " " +
                           std::string(1, static_cast<char>(key)));
    }

    std::set<std::string> unavailable{"txtResult", "txtYourGuess"};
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
            case FocusReason::First:
                break;
        }
        return " first";
    }

    const WindowSpec& spec_;
};

TEST(Keyboard, EachKeyAsksTheWindowForOneThing) {
    const WindowSpec spec = main_window::mainWindowLayout();
    Keyboard keyboard(spec);
    RecordingWindow window(spec);
    keyboard.focusFirst(window);
    window.focus = controlId(spec, "cmd3x1");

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
    const std::vector<Step> steps{
        {"Tab", [&] { return keyboard.tab(Forward, window); }, true, {"focus optAddition by Tab"}},
        {"Shift+Tab",
         [&] { return keyboard.tab(Backward, window); },
         true,
         {"focus cmd3x1 by Shift+Tab"}},
        {"Down",
         [&] { return keyboard.arrow(Arrow::Down, window); },
         true,
         {"focus cmd4x1 by an arrow"}},
        {"Left at the edge", [&] { return keyboard.arrow(Arrow::Left, window); }, true, {}},
        {"Alt+X", [&] { return alt(U'x'); }, true, {"press cmdExit"}},
        {"Alt+C", [&] { return alt(U'C'); }, true, {"press cmdClear"}},
        {"Alt+M", [&] { return alt(U'm'); }, true, {"open mnuMode m"}},
        {"Alt+Q", [&] { return alt(U'q'); }, false, {}},
        {"x", [&] { return alt(U'x', false); }, false, {}},
    };
    EXPECT_EQ(window.requests, std::vector<std::string>{"focus cmd1x1 first"});
    for (const Step& step : steps) {
        window.requests.clear();
        EXPECT_EQ(step.press(), step.handled) << step.key;
        EXPECT_EQ(window.requests, step.requests) << step.key;
    }

    // An arrow key outside the grid is the control's own; with nothing to focus, Tab fails.
    window.focus = controlId(spec, "optAddition");
    window.requests.clear();
    EXPECT_FALSE(keyboard.arrow(Arrow::Right, window));
    for (const ControlSpec& control : spec.controls) {
        window.unavailable.insert(control.name);
    }
    EXPECT_FALSE(keyboard.tab(Forward, window));
    EXPECT_FALSE(alt(U'x'));
    EXPECT_TRUE(window.requests.empty());
}

TEST(Keyboard, AFramesKeyFocusesThePlaceAfterIt) {
    WindowSpec spec;
    spec.name = "frmSmall";
    spec.controls = {{.kind = ControlKind::Frame, .name = "fraPick", .caption = "&Pick"},
                     {.kind = ControlKind::OptionButton, .name = "optOne", .tabPlace = 1}};
    const Keyboard keyboard(spec);
    RecordingWindow window(spec);
    window.unavailable.clear();
    EXPECT_TRUE(keyboard.accessKey({.character = U'p', .alt = true}, window));
    EXPECT_EQ(window.requests, std::vector<std::string>{"focus optOne by an access key"});
}

}  // namespace
}  // namespace sumora::toolkit
