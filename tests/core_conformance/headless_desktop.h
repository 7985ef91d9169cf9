#pragma once

// The program on the core's own desktop, with no platform behind it: the form registry builds
// its windows as the core's windows, the core's desktop is their window manager, and what a
// platform's controls do by themselves (a text box's typing and caret, Space on a button) is
// done here as plainly as a platform does it. What the user does arrives as the page reports it:
// key strokes, presses of the pointer, menu clicks.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/test_features.h"
#include "ui/toolkit/built_window.h"
#include "ui/toolkit/desktop.h"
#include "ui/toolkit/form_registry.h"
#include "ui/toolkit/keyboard.h"
#include "ui/toolkit/project.h"

namespace sumora::tests {

class HeadlessWindow final : public toolkit::BuiltWindow {
  public:
    HeadlessWindow(const toolkit::WindowSpec& spec, toolkit::WindowEvents& events,
                   toolkit::Desktop& desktop);
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;
    HeadlessWindow(HeadlessWindow&&) = delete;
    HeadlessWindow& operator=(HeadlessWindow&&) = delete;
    ~HeadlessWindow() override;

    void setTitle(std::string_view title) override { title_ = title; }
    void setVisible(bool visible) override;
    [[nodiscard]] toolkit::NativeHandle nativeHandle() const override;

    [[nodiscard]] const std::string& title() const { return title_; }
    // A text box's text, or another control's caption.
    [[nodiscard]] std::string shown(toolkit::ControlId control) const;

    // What the platform's controls do with a stroke that the core leaves to them.
    void controlKey(const toolkit::KeyStroke& stroke);
    // A click on the control after the press: a button's or a label's click, an option's choice,
    // a text box's caret put at its end.
    void click(toolkit::ControlId control);
    void closeBox() { reportClose(); }

  private:
    void showCaption(toolkit::ControlId control, std::string_view caption) override;
    [[nodiscard]] std::string typedText(toolkit::ControlId textBox) const override;
    void showText(toolkit::ControlId textBox, std::string_view text) override;
    void showChecked(toolkit::MenuId /*item*/, bool /*checked*/) override {}
    void showEnabled(toolkit::ControlId /*control*/, bool /*enabled*/) override {}
    void announce(toolkit::ControlId /*textBox*/, std::string_view /*text*/) override {}
    void showFocus(toolkit::ControlId control, toolkit::FocusReason reason,
                   bool selectText) override;
    void openMenu(toolkit::MenuId title) override { openDrawnMenu(title); }
    void selectMenuBar() override { selectDrawnMenuBar(); }
    [[nodiscard]] toolkit::BackendFeatures features() const override {
        return toolkit::kTestFeatures<true>;
    }

    // One line of text with a caret and a selection from `anchor_` to the caret.
    struct Line {
        std::string text;
        std::size_t caret = 0;
        std::size_t anchor = 0;
    };
    static void typeInto(Line& line, char32_t character);

    toolkit::Desktop& desktop_;
    std::string title_;
    std::vector<Line> lines_;  // per control; a text box's only
};

class HeadlessDesktop final : private toolkit::Backend {
  public:
    explicit HeadlessDesktop(toolkit::ProjectDescription project);
    HeadlessDesktop(const HeadlessDesktop&) = delete;
    HeadlessDesktop& operator=(const HeadlessDesktop&) = delete;
    HeadlessDesktop(HeadlessDesktop&&) = delete;
    HeadlessDesktop& operator=(HeadlessDesktop&&) = delete;
    ~HeadlessDesktop() override;

    [[nodiscard]] bool ended() const { return registry_->ended(); }
    // nullptr while the form's window is not built.
    [[nodiscard]] HeadlessWindow* window(std::string_view form) const;
    [[nodiscard]] toolkit::Desktop& desktop() { return desktop_; }

    // The user's actions, as a platform reports them.
    void key(const toolkit::KeyStroke& stroke);
    void click(HeadlessWindow& window, toolkit::ControlId control);
    void chooseMenu(HeadlessWindow& window, toolkit::MenuId item);
    // A press on the window's title bar.
    void pressTitleBar(HeadlessWindow& window);

  private:
    [[nodiscard]] std::unique_ptr<toolkit::Window> buildWindow(
        const toolkit::WindowSpec& layout, toolkit::WindowEvents& events,
        const toolkit::Window* owner) override;
    void activate(toolkit::Window& window) override;
    void quit() override {}
    void shellOpen(const toolkit::ShellOpenRequest& /*request*/) override {}

    toolkit::Desktop desktop_;
    std::vector<HeadlessWindow*> windows_;  // owned by the registry
    std::unique_ptr<toolkit::FormRegistry> registry_;
};

}  // namespace sumora::tests
