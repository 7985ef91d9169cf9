#pragma once

// The keys that move the keyboard focus or act on a control, decided here for every backend:
// Tab and Shift+Tab over the tab places, the arrow keys across the arrow grid, and Alt+character
// on what a caption marks. The backend tells the state of its controls and carries out what is
// decided, each as its platform does it.

#include <optional>
#include <string_view>

#include "ui/toolkit/access_keys.h"
#include "ui/toolkit/focus_walk.h"
#include "ui/toolkit/layout.h"

namespace sumora::toolkit {

// Why the focus moves, for a platform that treats the ways differently (a text box reached by
// the keyboard has its text selected).
enum class FocusReason { Tab, Backtab, Arrow, AccessKey, First };

// A window's controls as the keyboard rules see them.
class KeyboardTarget {
  public:
    KeyboardTarget() = default;
    KeyboardTarget(const KeyboardTarget&) = delete;
    KeyboardTarget& operator=(const KeyboardTarget&) = delete;
    KeyboardTarget(KeyboardTarget&&) = delete;
    KeyboardTarget& operator=(KeyboardTarget&&) = delete;
    virtual ~KeyboardTarget() = default;

    // True while the control is enabled and shown.
    [[nodiscard]] virtual bool available(ControlId control) const = 0;
    // The control of the window that has the keyboard focus, if one has.
    [[nodiscard]] virtual std::optional<ControlId> focused() const = 0;
    virtual void moveFocus(ControlId control, FocusReason reason) = 0;
    // A command button clicked or an option button chosen, as the keyboard does it.
    virtual void press(ControlId control) = 0;
    // Opens the menu under the title whose access key `key` is.
    virtual void openMenu(MenuId title, char32_t key) = 0;
};

class Keyboard {
  public:
    // Throws std::invalid_argument for an arrow grid that names an unknown control.
    explicit Keyboard(const WindowSpec& spec);

    // Keeps the access keys in step with a caption that a handler changed.
    void setCaption(ControlId control, std::string_view caption);

    // Puts the focus on the first place that can take it, if any can.
    void focusFirst(KeyboardTarget& target) const;
    // Tab or Shift+Tab; false when no place can take the focus.
    bool tab(TabDirection direction, KeyboardTarget& target) const;
    // An arrow key; false when the focused control is not in the arrow grid, so that the key is
    // left to the control itself.
    bool arrow(Arrow arrow, KeyboardTarget& target) const;
    // What a key does as an access key; nothing for a key that is none.
    [[nodiscard]] std::optional<AccessAction> accessAction(const KeyPress& key,
                                                           const KeyboardTarget& target) const;
    // Does what the key does as an access key; false when it is none.
    bool accessKey(const KeyPress& key, KeyboardTarget& target) const;

  private:
    FocusWalk walk_;
    AccessKeys keys_;
};

}  // namespace sumora::toolkit
