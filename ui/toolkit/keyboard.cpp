/*
 * Turns key strokes into decisions, and decisions into calls on the window. decide answers a
 * stroke itself or passes it to one of the stroke helpers, which ask the KeyboardTarget for the
 * focus and for what is available but change nothing; carryOut then makes the call that the
 * decision names. Control kinds are looked up in kinds_ by ControlId, so the ids a target reports
 * must be those of the WindowSpec that the Keyboard was built from. After construction only
 * setCaption changes the object, and it touches the access keys alone.
 */
#include "ui/toolkit/keyboard.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace sumora::toolkit {

namespace {

// The lambda holds a reference to the target, so the result must not outlive it; the callers here
// use it within their own call.
Available availableIn(const KeyboardTarget& target) {
    return [&target](ControlId id) { return target.available(id); };
}

std::optional<Arrow> arrowOf(Key key) {
    switch (key) {
        case Key::Up:
            return Arrow::Up;
        case Key::Down:
            return Arrow::Down;
        case Key::Left:
            return Arrow::Left;
        case Key::Right:
            return Arrow::Right;
        // Spelt out instead of left to a default, so that a compiler that checks switches over
        // enums points here when Key gains a value.
        case Key::Tab:
        case Key::Enter:
        case Key::Escape:
        case Key::F10:
        case Key::Alt:
        case Key::PageUp:
        case Key::PageDown:
        case Key::Home:
        case Key::End:
        case Key::Space:
        case Key::Character:
        case Key::Other:
            break;
    }
    return std::nullopt;
}

// The keys that move a caret in a text box and scroll a page elsewhere.
bool isCaretKey(Key key) {
    return key == Key::PageUp || key == Key::PageDown || key == Key::Home || key == Key::End;
}

// The two differ in what carryOut returns: false for kLeave, so the control still gets the key,
// and true for kNothing, which uses the key up.
constexpr KeyDecision kLeave{.kind = KeyDecision::Kind::LeaveToControl};
constexpr KeyDecision kNothing{.kind = KeyDecision::Kind::Nothing};

KeyDecision moveFocus(ControlId to, ControlKind kind, FocusReason reason) {
    return {.kind = KeyDecision::Kind::MoveFocus,
            .control = to,
            .reason = reason,
            .selectText = selectsText(kind, reason)};
}

KeyDecision press(ControlId control) {
    return {.kind = KeyDecision::Kind::Press, .control = control};
}

}  // namespace

Keyboard::Keyboard(const WindowSpec& spec)
    : walk_(spec),
      keys_(spec),
      hasMenuBar_(std::any_of(spec.menu.begin(), spec.menu.end(), [](const MenuEntry& entry) {
          return entry.kind == MenuEntryKind::Title;
      })) {
    // Filled in the order of spec.controls, which is what makes a ControlId a valid index into
    // kinds_.
    kinds_.reserve(spec.controls.size());
    for (const ControlSpec& control : spec.controls) {
        kinds_.push_back(control.kind);
    }
}

void Keyboard::setCaption(ControlId control, std::string_view caption) {
    keys_.setCaption(control, caption);
}

bool selectsText(ControlKind kind, FocusReason reason) {
    if (kind != ControlKind::TextBox) {
        return false;
    }
    switch (reason) {
        case FocusReason::Tab:
        case FocusReason::Backtab:
        case FocusReason::AccessKey:
        case FocusReason::Unavailable:
            return true;
        case FocusReason::Arrow:
        case FocusReason::First:
        case FocusReason::Activation:
        case FocusReason::Press:
            break;
    }
    return false;
}

KeyDecision Keyboard::decide(const KeyStroke& stroke, const KeyboardTarget& target,
                             bool altAlone) const {
    const bool modified = stroke.shift || stroke.control || stroke.alt;
    // Releases are sorted out before anything else, so that no later branch acts a second time on
    // a key already handled when it went down: a released Tab ends as Nothing.
    if (stroke.released || stroke.key == Key::F10 || stroke.key == Key::Alt) {
        return menuBarStroke(stroke, altAlone);
    }
    if (const std::optional<Arrow> arrow = arrowOf(stroke.key)) {
        if (stroke.control || stroke.alt) {
            return kLeave;  // the platform's own: a browser's Alt+Left, a word-wise caret
        }
        // Shift keeps an arrow away from the grid and the option group: Shift+Right extends the
        // selection in a text box and does nothing on a button.
        return stroke.shift ? caretStroke(stroke.key, target) : arrowStroke(*arrow, target);
    }
    // Shift is let through on purpose here, since Shift+Home in a text box selects and caretStroke
    // leaves it to the box.
    if (isCaretKey(stroke.key)) {
        return stroke.control || stroke.alt ? kLeave : caretStroke(stroke.key, target);
    }
    switch (stroke.key) {
        case Key::Tab:
            return tabStroke(stroke, target);
        case Key::Enter: {
            // Enter presses the focused command button, and no button is pressed by default.
            const std::optional<ControlId> focus = target.focused();
            // The test for a missing focus must stay ahead of the lookup in kinds_, which
            // dereferences it.
            if (modified || !focus) {
                return kLeave;
            }
            return kinds_[*focus] == ControlKind::CommandButton ? press(*focus) : kNothing;
        }
        case Key::Escape:
            // No window has a cancel button: Esc closes nothing and presses nothing.
            return modified ? kLeave : kNothing;
        case Key::Character:
            return characterStroke(stroke, target);
        case Key::Space:  // presses a button, chooses an option, types a space: the control's own
        case Key::F10:
        case Key::Alt:
        case Key::Other:
        case Key::Up:
        case Key::Down:
        case Key::Left:
        case Key::Right:
        case Key::PageUp:
        case Key::PageDown:
        case Key::Home:
        case Key::End:
            break;
    }
    return kLeave;
}

// Gets pressed F10 and Alt, and every released key. Alt takes two strokes: the press gives
// Nothing, then the release gives SelectMenuBar if altAlone is true, or Nothing if another key
// came between. A window whose menu has no Title never gets SelectMenuBar.
KeyDecision Keyboard::menuBarStroke(const KeyStroke& stroke, bool altAlone) const {
    constexpr KeyDecision kMenuBar{.kind = KeyDecision::Kind::SelectMenuBar};
    if (stroke.released) {
        // Only the Alt key's release means anything: alone, it selects the menu bar.
        return stroke.key == Key::Alt && altAlone && hasMenuBar_ ? kMenuBar : kNothing;
    }
    // Stands before the modifier test, because a backend may set `alt` on the Alt key's own press,
    // and that test would then leave the key to the platform.
    if (stroke.key == Key::Alt) {
        return kNothing;  // whether it comes to anything shows when it is let go
    }
    // Shift+F10 and the others are the platform's (a context menu).
    if (stroke.shift || stroke.control || stroke.alt) {
        return kLeave;
    }
    return hasMenuBar_ ? kMenuBar : kNothing;
}

KeyDecision Keyboard::tabStroke(const KeyStroke& stroke, const KeyboardTarget& target) const {
    if (stroke.control || stroke.alt) {
        return kLeave;
    }
    const TabDirection direction = stroke.shift ? TabDirection::Backward : TabDirection::Forward;
    const std::optional<ControlId> to = walk_.tab(target.focused(), direction, availableIn(target));
    if (!to) {
        return kNothing;  // the focus never leaves the window's places
    }
    return moveFocus(*to, kinds_[*to], stroke.shift ? FocusReason::Backtab : FocusReason::Tab);
}

// Three tries in order: the arrow grid, the option group, then the caret. Only an empty result
// passes the arrow on to the next try; a result equal to the focused control means that the arrow
// leads nowhere, and it is taken there.
KeyDecision Keyboard::arrowStroke(Arrow arrow, const KeyboardTarget& target) const {
    const std::optional<ControlId> from = target.focused();
    if (!from) {
        return kLeave;
    }
    const Available available = availableIn(target);
    if (const std::optional<ControlId> to = walk_.arrow(*from, arrow, available)) {
        return *to == *from ? kNothing : moveFocus(*to, kinds_[*to], FocusReason::Arrow);
    }
    // In the option group an arrow chooses the next option, or the one before: Down and Right go
    // forward, Up and Left back, round the group.
    const TabDirection direction = arrow == Arrow::Down || arrow == Arrow::Right
                                       ? TabDirection::Forward
                                       : TabDirection::Backward;
    if (const std::optional<ControlId> to = walk_.option(*from, direction, available)) {
        // An option is pressed, not just focused: KeyboardTarget::press both chooses it and gives
        // it the focus.
        return *to == *from ? kNothing : press(*to);
    }
    // caretStroke asks of the key only whether it is Page Up or Page Down, so Key::Other serves
    // for any arrow: a text box keeps it for its caret, another control does nothing.
    return caretStroke(Key::Other, target);
}

// For example, Home is left to a focused text box, while Page Down in that box and Home on a
// button both give Nothing.
KeyDecision Keyboard::caretStroke(Key key, const KeyboardTarget& target) const {
    // A text box moves its caret; Page Up and Page Down have nowhere to go in one line, and on any
    // other control none of these keys does anything.
    const std::optional<ControlId> focus = target.focused();
    if (!focus) {
        return kLeave;
    }
    const bool page = key == Key::PageUp || key == Key::PageDown;
    return kinds_[*focus] == ControlKind::TextBox && !page ? kLeave : kNothing;
}

KeyDecision Keyboard::characterStroke(const KeyStroke& stroke, const KeyboardTarget& target) const {
    // Tested before Alt, so that Ctrl+Alt with a character, which is how Windows reports AltGr,
    // reaches the text box as typing instead of being looked up as an access key.
    if (stroke.control) {
        return kLeave;  // the control's own shortcuts: copy, paste
    }
    if (stroke.alt) {
        const std::optional<AccessAction> action =
            keys_.find({.character = stroke.character, .alt = true}, walk_, availableIn(target));
        if (!action) {
            return kNothing;
        }
        switch (action->kind) {
            case AccessAction::Kind::Press:
                return press(action->control);
            case AccessAction::Kind::Focus:
                return moveFocus(action->control, kinds_[action->control], FocusReason::AccessKey);
            case AccessAction::Kind::OpenMenu:
                return {.kind = KeyDecision::Kind::OpenMenu, .menu = action->menu};
        }
    }
    // Only a text box takes characters; on any other control a letter is no access key.
    const std::optional<ControlId> focus = target.focused();
    if (focus && kinds_[*focus] == ControlKind::TextBox) {
        return kLeave;
    }
    return kNothing;
}

bool Keyboard::carryOut(const KeyDecision& decision, KeyboardTarget& target) {
    switch (decision.kind) {
        case KeyDecision::Kind::LeaveToControl:
            return false;
        case KeyDecision::Kind::Nothing:
            break;
        case KeyDecision::Kind::MoveFocus:
            target.moveFocus(decision.control, decision.reason, decision.selectText);
            break;
        case KeyDecision::Kind::Press:
            target.press(decision.control);
            break;
        case KeyDecision::Kind::OpenMenu:
            target.openMenu(decision.menu);
            break;
        case KeyDecision::Kind::SelectMenuBar:
            target.selectMenuBar();
            break;
    }
    return true;
}

// The table is indexed by the value of Arrow, so its order must follow that enum's; at() throws
// for a value beyond the fourth entry.
KeyStroke strokeOf(Arrow arrow) {
    constexpr std::array<Key, 4> kKeys{Key::Up, Key::Down, Key::Left, Key::Right};
    return {.key = kKeys.at(static_cast<std::size_t>(arrow))};
}

// The modifiers pass through unchanged. 'a' becomes Key::Character with 'a', U+0020 becomes
// Key::Space with character 0, and U+0003 (Ctrl+C) becomes Key::Other with character 0, which
// decide leaves to the control, so that copying still works.
KeyStroke typedStroke(KeyStroke stroke, char32_t character) {
    const bool printable = character > U' ';
    stroke.key = character == U' ' ? Key::Space : (printable ? Key::Character : Key::Other);
    stroke.character = printable ? character : 0;
    return stroke;
}

void Keyboard::focusFirst(KeyboardTarget& target) const {
    if (const std::optional<ControlId> first = walk_.first(availableIn(target))) {
        // The plain false agrees with selectsText, which selects nothing for FocusReason::First.
        target.moveFocus(*first, FocusReason::First, false);
    }
}

std::optional<ControlId> Keyboard::onFrom(ControlId from, const KeyboardTarget& target) const {
    const Available available = availableIn(target);
    const std::optional<ControlId> to = walk_.tab(from, TabDirection::Forward, available);
    // The walk can come round to `from` itself when no other place is available; that counts as
    // nowhere to go. An empty `to` is unequal to `from` and is returned as it is.
    return to == from ? std::nullopt : to;
}

std::optional<ControlId> Keyboard::onActivation(std::optional<ControlId> last,
                                                const KeyboardTarget& target) const {
    const Available available = availableIn(target);
    if (!last) {
        return walk_.first(available);
    }
    // Both tests are needed: a control can be enabled and shown and still be of a kind that takes
    // no focus.
    if (takesFocus(kinds_[*last]) && available(*last)) {
        return last;
    }
    return walk_.tab(last, TabDirection::Forward, available);
}

}  // namespace sumora::toolkit
