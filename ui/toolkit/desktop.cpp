/*
 * Keeps track of which added window is active and passes strokes, presses and focus changes on to
 * it. active_ is null or one window, and a switch turns the old window off before the new one
 * takes over. The windows are borrowed pointers, so each must be removed before it is destroyed.
 */
#include "ui/toolkit/desktop.h"

#include <algorithm>

namespace sumora::toolkit {

void Desktop::add(BuiltWindow& window) {
    windows_.push_back(&window);
}

void Desktop::remove(BuiltWindow& window) {
    std::erase(windows_, &window);
    if (active_ == &window) {
        active_ = nullptr;
    }
}

void Desktop::shown(BuiltWindow& window) {
    // This comes before activate, which returns early for a window that is not shown.
    window.setShown(true);
    activate(window);
}

void Desktop::hidden(BuiltWindow& window) {
    if (active_ == &window) {
        active_ = nullptr;
        window.setActive(false);
    }
    window.setShown(false);
}

void Desktop::activate(BuiltWindow& window) {
    if (!window.isShown()) {
        return;
    }
    if (active_ != nullptr && active_ != &window) {
        active_->setActive(false);
    }
    active_ = &window;
    window.setActive(true);
}

bool Desktop::key(const KeyStroke& stroke) {
    return active_ != nullptr && active_->key(stroke);
}

bool Desktop::pointerDown(const PointerPress& press) {
    for (BuiltWindow* open : windows_) {
        // One menu at most survives: that of the pressed window, when the press was on the menu
        // itself.
        if (!(press.onMenu && open == press.window)) {
            open->closeMenu();
        }
    }
    if (press.window == nullptr) {
        return false;
    }
    if (press.window != active_) {
        activate(*press.window);
    }
    return press.control && press.window->pressTakesFocus(*press.control);
}

void Desktop::focusMoved(BuiltWindow& window, std::optional<ControlId> control) {
    // Recorded before the early return below, so even a hidden or already active window notes it.
    if (control) {
        window.noteFocus(*control);
    }
    if (&window == active_ || !window.isShown()) {
        return;
    }
    if (active_ != nullptr) {
        active_->setActive(false);
    }
    // Active with the focus where the platform put it: nothing to give back.
    active_ = &window;
    window.markActive();
}

void Desktop::focusLeft() {
    for (BuiltWindow* open : windows_) {
        open->closeMenu();
    }
}

}  // namespace sumora::toolkit
