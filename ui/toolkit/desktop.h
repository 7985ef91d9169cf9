#pragma once

// The windows of a backend that is its own window manager (the page, and the core's own desktop
// with no platform behind it), held as a desktop holds them: which windows are shown, which one
// is active and takes the keys, and what a press of the pointer does to the open menus and the
// activation. The backend reports what the user and the platform did; the desktop decides and the
// windows carry it out through their BuiltWindow effects.

#include <optional>
#include <vector>

#include "ui/toolkit/built_window.h"
#include "ui/toolkit/keyboard.h"
#include "ui/toolkit/layout.h"

namespace sumora::toolkit {

// What pressed: a mouse button, a finger, a pen.
enum class PointerKind { Mouse, Touch, Pen };

struct PointerPress {
    BuiltWindow* window = nullptr;     // nullptr: outside every window
    std::optional<ControlId> control;  // the control pressed, if any
    bool onMenu = false;               // in the window's menu bar or its open menu
    PointerKind kind = PointerKind::Mouse;
};

class Desktop {
  public:
    // A window built, hidden; it stays on the desktop until remove.
    void add(BuiltWindow& window);
    void remove(BuiltWindow& window);

    // The window shows, in front, and becomes the active one; or hides, and gives up the
    // activation (which window is active next is the caller's to say).
    void shown(BuiltWindow& window);
    void hidden(BuiltWindow& window);
    // The window becomes the active one, its focus given back as the core says.
    void activate(BuiltWindow& window);
    [[nodiscard]] BuiltWindow* active() const { return active_; }

    // A key stroke for the active window. True when it was taken: the platform then keeps it
    // from its own controls.
    bool key(const KeyStroke& stroke);
    // A press outside an open menu closes it, and a press in a shown window that is not active
    // makes it active. True when the platform may put the focus on what was pressed.
    bool pointerDown(const PointerPress& press);
    // The platform moved the keyboard focus to `control` of the window by itself (a press, the
    // browser's own focus order coming in from outside the page): the window is the active one
    // from now on, its focus where the platform put it.
    void focusMoved(BuiltWindow& window, std::optional<ControlId> control);
    // The platform lost the keyboard focus (another program in front): every open menu closes.
    void focusLeft();

  private:
    std::vector<BuiltWindow*> windows_;
    BuiltWindow* active_ = nullptr;
};

}  // namespace sumora::toolkit
