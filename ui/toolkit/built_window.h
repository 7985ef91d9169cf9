#pragma once

// What every backend's window keeps and decides the same way, written once: its own copy of the
// checked layout, its keyboard, the sink it reports to, the captions it shows (kept in step with
// the access keys), its menu's check marks, which controls are enabled, the focused control and
// where the focus goes when the window is first shown, when the focused control is disabled or
// when the window becomes active again, whether it is shown and active, the chosen option button,
// the open menu of a backend that draws its menus, what is read out, and the names that assistive
// technology reads. A backend's window derives from it and holds only what its platform does.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/backend_features.h"
#include "ui/toolkit/keyboard.h"
#include "ui/toolkit/layout.h"
#include "ui/toolkit/menu_walk.h"
#include "ui/toolkit/window.h"

namespace sumora::toolkit {

class BuiltWindow : public Window, protected KeyboardTarget {
  public:
    // Throws std::invalid_argument for a layout that fails checkLayout. `events` must outlive
    // the window.
    BuiltWindow(WindowSpec spec, WindowEvents& events);

    void setCaption(ControlId control, std::string_view caption) final;
    // A text box's characters as the platform holds them; any other control's caption.
    [[nodiscard]] std::string text(ControlId control) const final;
    void setText(ControlId control, std::string_view text) final;
    void setChecked(MenuId item, bool checked) final;
    // A focused control that is disabled hands the focus on first, as Tab takes it.
    void setEnabled(ControlId control, bool enabled) final;
    // The chosen option button is the one the layout marks until the user chooses another.
    [[nodiscard]] bool value(ControlId control) const final;

    [[nodiscard]] const WindowSpec& spec() const { return spec_; }
    [[nodiscard]] const ControlSpec& controlSpec(ControlId control) const {
        return spec_.controls.at(control);
    }
    // The caption the control shows now, with its access mark.
    [[nodiscard]] const std::string& caption(ControlId control) const {
        return captions_.at(control);
    }
    [[nodiscard]] bool checked(MenuId item) const { return checked_.at(item) != 0; }
    [[nodiscard]] bool enabled(ControlId control) const { return enabled_.at(control) != 0; }
    [[nodiscard]] std::optional<ControlId> chosenOption() const { return chosen_; }
    // Enabled and shown, and so is every frame around it.
    [[nodiscard]] bool available(ControlId control) const final;
    // The layout's accessible name, else a labelled control's caption as shown; empty for a text
    // box, whose name is never its contents.
    [[nodiscard]] std::string accessibleName(ControlId control) const;

    // The user clicked the control (the mouse, or Space on a focused button): a command button or
    // a label is clicked, an option button is chosen; a text box or a frame reports nothing.
    void userClicked(ControlId control);

    // Asked ahead, by a platform that offers a key to its own shortcuts before it delivers it:
    // true when the core takes the key, which then comes as a stroke (key); false leaves it to the
    // platform, and an Alt key held down is then no longer alone when it is let go.
    bool claimsKey(const KeyStroke& stroke);
    // A key stroke that the platform reported: decided by the core and carried out here. False
    // when it is left to the platform's control. A menu that the core walks (a menu the backend
    // draws, or the selected bar) takes every key but Alt and a letter, which closes it and is the
    // window's access key again.
    bool key(const KeyStroke& stroke);
    void focusFirst() { keyboard_.focusFirst(*this); }
    // What the platform reports of the window's activation: the core keeps the focus of a window
    // that goes inactive and gives it back, or its next place, when the window is active again.
    void deactivated();
    void activated();

    // The focused control as the core keeps it: where the core put the focus last, or where the
    // platform reported that it moved it (noteFocus).
    [[nodiscard]] std::optional<ControlId> focused() const override { return focus_; }
    // Puts the focus on the control: the core keeps it, the platform shows it (showFocus).
    void moveFocus(ControlId control, FocusReason reason, bool selectText) final;
    // The platform moved the focus to the control by itself (a click into it).
    void noteFocus(ControlId control) { focus_ = control; }
    // Whether a press of the pointer on the control gives it the focus, as a click does.
    [[nodiscard]] bool pressTakesFocus(ControlId control) const;
    [[nodiscard]] bool isShown() const { return shown_; }
    // Whether the window has been shown at all since it was built.
    [[nodiscard]] bool shownBefore() const { return shownBefore_; }
    [[nodiscard]] bool isActive() const { return active_; }
    // The desktop's word: the window is shown or hidden, active or not.
    void setShown(bool shown);
    void setActive(bool active);
    // Active with the focus where the platform put it, with nothing to give back.
    void markActive() { active_ = true; }

    // A menu that the backend draws (menuDrawn): its title or item clicked, the pointer over it,
    // or closed from outside (a press elsewhere, the page losing the focus).
    [[nodiscard]] bool menuOpen() const { return menus_.openTitle().has_value(); }
    void menuClicked(MenuId entry) { carryOut(menus_.click(entry)); }
    void menuHovered(MenuId entry) { carryOut(menus_.hover(entry)); }
    void closeMenu();

  protected:
    // What the user did, reported to the form through the sink.
    void reportClick(ControlId control) { events_.clicked(control); }
    // An option button that the platform shows chosen: the form hears of it once, when it
    // becomes the chosen one, however often the platform reports it.
    void reportChosen(ControlId option);
    // The core's press (Enter, Space, an access key): an option button takes the focus as a click
    // gives it, then it is clicked as the user clicks it; the form has heard of it on return.
    void press(ControlId control) override;
    void reportMenu(MenuId item) { events_.menuChosen(item); }
    void reportClose() { events_.closeRequested(); }

    // The platform's side of the bookkeeping above.
    virtual void showCaption(ControlId control, std::string_view caption) = 0;
    [[nodiscard]] virtual std::string typedText(ControlId textBox) const = 0;
    virtual void showText(ControlId textBox, std::string_view text) = 0;
    virtual void showChecked(MenuId item, bool checked) = 0;
    virtual void showEnabled(ControlId control, bool enabled) = 0;
    // The option button became the chosen one; a platform that checks a clicked one by itself
    // shows it all the same when the core chose it.
    virtual void showChosen(ControlId /*option*/) {}
    // Says a text that the program wrote into a box the user cannot type into through assistive
    // technology, every time, even when it is the text the box already showed.
    virtual void announce(ControlId textBox, std::string_view text) = 0;
    // Gives the control the platform's keyboard focus, its whole text selected when `selectText`
    // (else its selection as it was).
    virtual void showFocus(ControlId control, FocusReason reason, bool selectText) = 0;
    // A backend that draws its menus shows the open one (none: every menu closed) with its marked
    // item, or, while not `dropped`, the title alone marked in the bar; with every menu closed the
    // keyboard belongs to the focused control again.
    virtual void showMenu(std::optional<MenuId> /*title*/, std::optional<MenuId> /*marked*/,
                          bool /*dropped*/) {}
    // The window became active or inactive; it has already given the focus back where the core
    // says (activated).
    virtual void showActive(bool /*active*/) {}

    // What the backend makes of the contract (backend_features.h).
    [[nodiscard]] virtual BackendFeatures features() const = 0;
    // Whether the backend draws its menus (the core's walk then runs them all the way); a backend
    // with the platform's menus draws only the selected bar, and is asked to open a menu as soon
    // as one drops down.
    [[nodiscard]] bool drawsMenus() const { return supports(features(), Feature::DrawnMenus); }
    // Opens the menu as the keyboard opens it, or selects the bar, for a backend that draws its
    // menus.
    void openDrawnMenu(MenuId title);
    void selectDrawnMenuBar();
    // The selected bar is drawn by the backend (showMenu), unless the platform selects its own.
    void selectMenuBar() override { selectDrawnMenuBar(); }

  private:
    const WindowSpec spec_;
    Keyboard keyboard_;
    WindowEvents& events_;
    std::vector<std::string> captions_;
    std::vector<char> checked_;  // per menu entry
    std::vector<char> enabled_;  // per control
    std::optional<ControlId> chosen_;
    std::optional<ControlId> focus_;
    std::optional<ControlId> lastFocus_;  // when the window last went inactive
    MenuWalk menus_;
    bool shown_ = false;
    bool shownBefore_ = false;
    bool active_ = false;
    bool altAlone_ = false;  // the last stroke was the Alt key pressed with nothing else held

    void carryOut(const MenuWalk::Outcome& outcome);
    void showMenuState() { showMenu(menus_.openTitle(), menus_.marked(), menus_.dropped()); }
};

}  // namespace sumora::toolkit
