#pragma once

// One window built from its WindowSpec as elements of the page: a title bar, the menu bar and
// the client area with one native element a control (button, text input, radio input in a
// fieldset, label). What the user does comes back through the exports, and every key goes
// through the core's keyboard first.

#include <optional>
#include <string_view>
#include <vector>

#include "ui/toolkit/built_window.h"
#include "ui/toolkit/web/menu_bar.h"
#include "ui/toolkit/web/page.h"

namespace sumora::toolkit::web {

// A key as the page reports it, in the page's numbering.
enum class PageKey { Tab, Enter, Up, Down, Left, Right, Space, Character, Escape, Other };

struct PageKeyStroke {
    PageKey key = PageKey::Other;
    char32_t character = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;
};

class FormWindow final : public BuiltWindow {
  public:
    // Builds the window hidden, as window `number` of the page, in front of `owner`'s layer.
    // `events` must outlive the window. A layout that fails checkLayout is a programming error.
    FormWindow(WindowSpec spec, WindowEvents& events, page::WindowNumber number, int layer);
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    FormWindow(FormWindow&&) = delete;
    FormWindow& operator=(FormWindow&&) = delete;
    ~FormWindow() override;

    void setTitle(std::string_view title) override;
    void setVisible(bool visible) override;
    // Brings the window in front of its layer and gives it the keyboard.
    void activate();
    [[nodiscard]] NativeHandle nativeHandle() const override;

    [[nodiscard]] int layer() const { return layer_; }

    // What the page reports. A command button or label clicked (by the mouse, or Space on a
    // button); an option button that the browser shows chosen.
    void clicked(ControlId control);
    void chosen(ControlId control);
    // True when the stroke was taken: the page then keeps it from the browser.
    bool key(const PageKeyStroke& stroke);
    void menuClicked(MenuId entry);
    void menuHovered(MenuId entry);
    // A press outside the open menu.
    void menuDismissed();
    void closeClicked() { reportClose(); }

  private:
    void showCaption(ControlId control, std::string_view caption) override;
    [[nodiscard]] std::string typedText(ControlId textBox) const override;
    void showText(ControlId textBox, std::string_view text) override;
    void showChecked(MenuId item, bool checked) override;
    void showEnabled(ControlId control, bool enabled) override;
    void announce(ControlId textBox, std::string_view text) override;

    [[nodiscard]] std::optional<ControlId> focused() const override;
    void moveFocus(ControlId control, FocusReason reason, bool selectText) override;
    void press(ControlId control) override;
    void openMenu(MenuId title) override;

    void buildMenu();
    void build(ControlId control, const std::vector<int>& layers, std::vector<char>& built);
    void showMenu();
    void carryOut(const MenuBar::Outcome& outcome);

    const page::WindowNumber number_;
    const int layer_;
    // The frame that each control lies in (frameAround), whose element holds its own.
    std::vector<std::optional<ControlId>> parents_;
    MenuBar menus_;
    bool visible_ = false;
};

}  // namespace sumora::toolkit::web
