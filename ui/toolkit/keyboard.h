#pragma once

// What every key does, decided here for every backend: Tab and Shift+Tab over the tab places,
// the arrow keys across the arrow grid and around the option group, Enter on a focused command
// button, Alt+character on what a caption marks, and every other key on every kind of control:
// the ones that do nothing are taken, so that no platform gives them a meaning of its own (a
// browser's scroll, a dialog manager's default button). A backend turns its native key event
// into one KeyStroke, hands it to Keyboard::handle, carries out the decision through its
// KeyboardTarget and leaves to its control only what is left to it.

#include <optional>
#include <string_view>
#include <vector>

#include "ui/toolkit/access_keys.h"
#include "ui/toolkit/focus_walk.h"
#include "ui/toolkit/layout.h"

namespace sumora::toolkit {

// Why the focus moves.
enum class FocusReason {
    Tab,
    Backtab,
    Arrow,
    AccessKey,
    First,        // the window's first place, when it is built
    Activation,   // the window became active again
    Unavailable,  // the focused control was disabled: the focus goes on as Tab takes it
    Press,        // an option button chosen by a key, which gives it the focus as a click does
};

// A text box that gets the focus by Tab, Shift+Tab, an access key, or by going on from a control
// that was disabled has its whole text selected, ready to be typed over; for every other reason
// its selection stays as it was.
[[nodiscard]] bool selectsText(ControlKind kind, FocusReason reason);

// One key as the user struck it, whatever the platform.
enum class Key {
    Tab,
    Enter,
    Escape,
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Home,
    End,
    Space,
    F10,
    Alt,  // the Alt key itself, pressed or let go
    Character,
    Other,
};

// The Key of a platform's key code in a backend's table of the keys it translates; Key::Other for
// a code that the table does not hold.
template <typename Table, typename Code>
[[nodiscard]] constexpr Key keyIn(const Table& table, const Code& code) {
    for (const auto& [known, key] : table) {
        if (known == code) {
            return key;
        }
    }
    return Key::Other;
}

struct KeyStroke {
    Key key = Key::Other;
    char32_t character = 0;  // for Key::Character: as typed, letters of either case
    bool shift = false;
    bool control = false;
    bool alt = false;
    // The key let go rather than pressed: backends report it for the Alt key alone.
    bool released = false;

    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// The arrow key's stroke, without modifiers.
[[nodiscard]] KeyStroke strokeOf(Arrow arrow);

// A character that the platform reports typed, with the modifiers of `stroke`: the space is the
// space key, a control character (below U+0020: Ctrl with a letter, Esc) is no character.
[[nodiscard]] KeyStroke typedStroke(KeyStroke stroke, char32_t character);

// What a key stroke does.
struct KeyDecision {
    enum class Kind {
        LeaveToControl,  // the platform's control does with it what it does by itself
        Nothing,         // taken, and nothing happens
        MoveFocus,       // the focus moves to `control`
        Press,           // `control` is pressed: a command button's click, an option's choice
        OpenMenu,        // the menu under the title `menu` opens
        SelectMenuBar,   // the menu bar's first title is marked, no menu dropped down
    };
    Kind kind = Kind::LeaveToControl;
    ControlId control = 0;
    MenuId menu = 0;
    FocusReason reason = FocusReason::Tab;
    bool selectText = false;  // for MoveFocus: the text box's text is selected (selectsText)

    friend bool operator==(const KeyDecision&, const KeyDecision&) = default;
};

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
    // Puts the focus on the control; a text box's whole text is selected when `selectText`,
    // else its selection stays as it was.
    virtual void moveFocus(ControlId control, FocusReason reason, bool selectText) = 0;
    // A command button clicked or an option button chosen and given the focus, as a click does
    // it; the form hears of it before press returns.
    virtual void press(ControlId control) = 0;
    // Opens the menu under the title.
    virtual void openMenu(MenuId title) = 0;
    // Marks the menu bar's first title for the keyboard, with no menu dropped down.
    virtual void selectMenuBar() = 0;
};

class Keyboard {
  public:
    // Throws std::invalid_argument for an arrow grid that names an unknown control.
    explicit Keyboard(const WindowSpec& spec);

    // Keeps the access keys in step with a caption that a handler changed.
    void setCaption(ControlId control, std::string_view caption);

    // What the stroke does with the window as it is. F10 alone selects the menu bar, and so does
    // the Alt key let go when `altAlone` (nothing else was pressed since it went down); the Alt
    // key pressed is taken and does nothing, so that no platform's menu bar acts on it by itself.
    // The one modifier rule: Tab takes Shift and
    // is the platform's with Ctrl or Alt; Enter and Esc are ours only without modifiers; the
    // arrows, Page Up, Page Down, Home and End are ours without Ctrl and Alt (a text box keeps its
    // caret keys and Shift's selection with them); a character is an access key with Alt and
    // without Ctrl, the control's own with Ctrl, and nothing at all without either on a control
    // that takes no typing.
    [[nodiscard]] KeyDecision decide(const KeyStroke& stroke, const KeyboardTarget& target,
                                     bool altAlone = false) const;
    // Carries the decision out; false when it leaves the stroke to the control.
    static bool carryOut(const KeyDecision& decision, KeyboardTarget& target);
    // decide, then carryOut.
    bool handle(const KeyStroke& stroke, KeyboardTarget& target, bool altAlone = false) const {
        return carryOut(decide(stroke, target, altAlone), target);
    }

    // Puts the focus on the first place that can take it, if any can.
    void focusFirst(KeyboardTarget& target) const;
    // Where the focus goes on from `from` when `from` can no longer take it: the next place as Tab
    // takes it, or nothing when no place can take the focus.
    [[nodiscard]] std::optional<ControlId> onFrom(ControlId from,
                                                  const KeyboardTarget& target) const;
    // The focus when the window becomes active again: `last`, the control that had it when the
    // window was last active, while it can take it; else on from there as Tab takes it; else the
    // first place.
    [[nodiscard]] std::optional<ControlId> onActivation(std::optional<ControlId> last,
                                                        const KeyboardTarget& target) const;
    [[nodiscard]] const FocusWalk& walk() const { return walk_; }

    // Shorthands for handle: Tab or Shift+Tab, an arrow key, Alt+character. Each is false when
    // it leaves the key to the control.
    bool tab(TabDirection direction, KeyboardTarget& target) const {
        return handle({.key = Key::Tab, .shift = direction == TabDirection::Backward}, target);
    }
    bool arrow(Arrow arrow, KeyboardTarget& target) const {
        return handle(strokeOf(arrow), target);
    }
    bool accessKey(const KeyPress& key, KeyboardTarget& target) const {
        return handle({.key = Key::Character,
                       .character = key.character,
                       .control = key.control,
                       .alt = key.alt},
                      target);
    }

  private:
    // F10, and the Alt key pressed or let go.
    [[nodiscard]] KeyDecision menuBarStroke(const KeyStroke& stroke, bool altAlone) const;
    [[nodiscard]] KeyDecision tabStroke(const KeyStroke& stroke,
                                        const KeyboardTarget& target) const;
    [[nodiscard]] KeyDecision arrowStroke(Arrow arrow, const KeyboardTarget& target) const;
    [[nodiscard]] KeyDecision caretStroke(Key key, const KeyboardTarget& target) const;
    [[nodiscard]] KeyDecision characterStroke(const KeyStroke& stroke,
                                              const KeyboardTarget& target) const;

    std::vector<ControlKind> kinds_;
    FocusWalk walk_;
    AccessKeys keys_;
    bool hasMenuBar_ = false;
};

}  // namespace sumora::toolkit
