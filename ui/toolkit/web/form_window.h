#pragma once

// One window built from its WindowSpec as elements of the page: a title bar, the menu bar and
// the client area with one native element a control (button, text input, radio input in a
// fieldset, label). What the user does comes back through the exports as the browser reports it,
// and every key goes through the core's keyboard first.
// What it makes of the contract, feature by feature: features.h.

#include <optional>
#include <string_view>
#include <vector>

#include "ui/toolkit/built_window.h"
#include "ui/toolkit/desktop.h"
#include "ui/toolkit/screen_layouts.h"
#include "ui/toolkit/web/desktop_fit.h"
#include "ui/toolkit/web/features.h"
#include "ui/toolkit/web/key_translation.h"
#include "ui/toolkit/web/page.h"

namespace sumora::toolkit::web {

class FormWindow final : public BuiltWindow {
  public:
    // Builds the window hidden, as window `number` of the page, in front of `owner`'s layer.
    // `events` and `desktop` must outlive the window. A layout that fails checkLayout is a
    // programming error.
    FormWindow(WindowSpec spec, WindowEvents& events, Desktop& desktop, page::WindowNumber number,
               int layer);
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    FormWindow(FormWindow&&) = delete;
    FormWindow& operator=(FormWindow&&) = delete;
    ~FormWindow() override;

    void setTitle(std::string_view title) override;
    void setVisible(bool visible) override;
    [[nodiscard]] NativeHandle nativeHandle() const override;

    [[nodiscard]] int layer() const { return layer_; }
    [[nodiscard]] page::WindowNumber number() const { return number_; }
    // The control or menu entry that the page numbers so. A number that the window does not have
    // is a programming error of the page.
    [[nodiscard]] ControlId control(int index) const;
    [[nodiscard]] MenuId menuEntry(int index) const;

    // What the page reports: a control clicked (the mouse, or Space on a button), or an option
    // button that the browser shows chosen, is the user's click (userClicked).
    void closeClicked() { reportClose(); }

    // Lays the window out as `screen` says (nullptr: as its own layout), on a touch screen or
    // not. The elements stay, with their texts, caret, focus and choice; an open menu closes.
    void showScreen(const ScreenLayout* screen, bool touchScreen);
    [[nodiscard]] const ScreenLayout* screen() const { return screen_; }
    // A key of the keypad (index into kKeypadKeys) pressed for the text box `control`, whose text
    // the page holds as `before` the selection, `selected` and `after` it.
    void keypadPressed(int key, int control, std::string_view before, std::string_view selected,
                       std::string_view after);
    // Shows the keypad where the core offers it, or hides it (keypadTarget).
    void showKeypadState();
    // The keypad beside the window's own layout on a touch screen, in the viewport (keypadBeside),
    // or none.
    void showKeypadBeside(const std::optional<ScreenKeypad>& keypad);

  private:
    void showCaption(ControlId control, std::string_view caption) override;
    [[nodiscard]] std::string typedText(ControlId textBox) const override;
    void showText(ControlId textBox, std::string_view text) override;
    void showChecked(MenuId item, bool checked) override;
    void showEnabled(ControlId control, bool enabled) override;
    void announce(ControlId textBox, std::string_view text) override;

    void showFocus(ControlId control, FocusReason reason, bool selectText) override;
    void showChosen(ControlId option) override;
    void openMenu(MenuId title) override { openDrawnMenu(title); }
    void selectMenuBar() override { selectDrawnMenuBar(); }
    [[nodiscard]] BackendFeatures features() const override { return kFeatures; }
    void showMenu(std::optional<MenuId> title, std::optional<MenuId> marked, bool dropped) override;
    void showActive(bool active) override;

    void buildMenu();
    // Hands the page one entry of the menu under `title` (a title is under itself).
    void addMenuEntry(MenuId id, MenuId title);
    void build(ControlId control, const std::vector<int>& layers, std::vector<char>& built);
    // Whether the page gives the keyboard focus now, or only marks where it goes.
    [[nodiscard]] bool focusNow() const { return isActive() && isShown(); }

    Desktop& desktop_;
    const page::WindowNumber number_;
    const int layer_;
    // The frame that each control lies in (frameAround), whose element holds its own.
    std::vector<std::optional<ControlId>> parents_;
    // The screen layout shown (one of spec().screens; nullptr: the window's own), and whether the
    // screen is a touch screen: the session's choice for the viewport.
    const ScreenLayout* screen_ = nullptr;
    bool touchScreen_ = false;
    std::optional<ScreenKeypad> beside_;
    // Whether a keypad types here, so that the system's keyboard is not asked for.
    [[nodiscard]] bool keypadOffered() const;
    void askSystemKeyboard() const;
};

}  // namespace sumora::toolkit::web
