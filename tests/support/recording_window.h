#pragma once

// A window with no display, for testing a form's handlers: it keeps what the form sets and
// answers the form's reads from that, writes every request down, and takes the user's clicks,
// menu choices, typing and keys as a backend's window does, the keys by the toolkit core's rules.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/test_features.h"
#include "ui/toolkit/built_window.h"
#include "ui/toolkit/keyboard.h"
#include "ui/toolkit/layout.h"
#include "ui/toolkit/window.h"

namespace sumora::tests {

namespace detail {

// Hands what the user does to the form, as the toolkit's form registry does.
class FormSink : public toolkit::WindowEvents {
  public:
    explicit FormSink(toolkit::Form& form) : form_(form) {}

    void clicked(toolkit::ControlId control) override { form_.click(control); }
    void menuChosen(toolkit::MenuId item) override { form_.menuClick(item); }
    void closeRequested() override {}

  private:
    toolkit::Form& form_;
};

}  // namespace detail

// The toolkit core's own window with no display behind it: the layout checks, the keyboard, the
// option group, enabling and the focus rules all run as on every backend.
class RecordingWindow final : public toolkit::BuiltWindow {
  public:
    static constexpr toolkit::NativeHandle kHandle = 0x4A0032;

    // Built hidden from the form's layout, as a backend builds it; the user's actions go to
    // `form`, which must outlive the window. Binding the form is left to the test.
    explicit RecordingWindow(toolkit::Form& form);

    // Every request in order, as text with the names from the layout: the form's, reads of a
    // text box included ("setText txtResult  10", "text txtYourGuess"), and the keyboard's
    // ("focus cmd1x2 by Tab", "press cmdExit", "open mnuMode").
    mutable std::vector<std::string> calls;
    // Every text read out, as "txtResult Right!".
    std::vector<std::string> announced;

    void setTitle(std::string_view title) override;
    // Shown for the first time, the focus goes to the first place that takes it.
    void setVisible(bool visible) override;
    [[nodiscard]] toolkit::NativeHandle nativeHandle() const override;
    [[nodiscard]] toolkit::BackendFeatures features() const override {
        return toolkit::kTestFeatures<false>;
    }

    // What the user does. Each throws std::logic_error for what the user cannot reach: a
    // disabled control, a name the layout lacks.
    // A click: an option button becomes the chosen one of the window, and the form hears of it
    // when it was not chosen before.
    void click(std::string_view control);
    void chooseMenu(std::string_view item);
    // Puts `text` into an enabled text box in place of what it held.
    void type(std::string_view textBox, std::string_view text);
    // A click into a control that takes the focus, without pressing it.
    void focus(std::string_view control);
    // The keys, each as the core's keyboard decides it: false when it leaves the key to the
    // control.
    bool tab(toolkit::TabDirection direction = toolkit::TabDirection::Forward);
    bool arrow(toolkit::Arrow arrow);
    bool key(const toolkit::KeyPress& press);
    bool alt(char32_t character) { return key({.character = character, .alt = true}); }
    bool stroke(const toolkit::KeyStroke& stroke) { return BuiltWindow::key(stroke); }
    // The window going inactive and active again.
    void deactivate() { deactivated(); }
    void activate() { activated(); }

    // What the window shows; reading it records nothing.
    [[nodiscard]] const toolkit::WindowSpec& layout() const { return spec(); }
    [[nodiscard]] toolkit::ControlId id(std::string_view control) const;
    [[nodiscard]] const std::string& title() const { return title_; }
    // A control's caption, or a text box's text.
    [[nodiscard]] const std::string& textOf(std::string_view control) const;
    [[nodiscard]] bool isEnabled(std::string_view control) const;
    [[nodiscard]] bool isChosen(std::string_view option) const;
    [[nodiscard]] bool isChecked(std::string_view item) const;
    // The name of the focused control; empty when none has the focus.
    [[nodiscard]] std::string focusName() const;
    // Whether the focused text box's whole text is selected.
    [[nodiscard]] bool textSelected() const { return selected_; }

  private:
    void showCaption(toolkit::ControlId control, std::string_view caption) override;
    [[nodiscard]] std::string typedText(toolkit::ControlId textBox) const override;
    void showText(toolkit::ControlId textBox, std::string_view text) override;
    void showChecked(toolkit::MenuId item, bool checked) override;
    void showEnabled(toolkit::ControlId control, bool enabled) override;
    void announce(toolkit::ControlId textBox, std::string_view text) override;

    void showFocus(toolkit::ControlId control, toolkit::FocusReason reason,
                   bool selectText) override;
    void press(toolkit::ControlId control) override;
    void openMenu(toolkit::MenuId title) override;
    void selectMenuBar() override { calls.emplace_back("select the menu bar"); }

    [[nodiscard]] toolkit::ControlId reachable(std::string_view control) const;
    [[nodiscard]] const std::string& name(toolkit::ControlId control) const;
    void clickControl(toolkit::ControlId control);

    std::string title_;
    std::vector<std::string> texts_;  // what each text box holds
    bool selected_ = false;
    // Bound by the base before it is built; the base only keeps the reference.
    detail::FormSink sink_;
};

}  // namespace sumora::tests
