#include "ui/toolkit/keyboard.h"

#include <array>
#include <cstddef>

namespace sumora::toolkit {

namespace {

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
        case Key::Tab:
        case Key::Enter:
        case Key::Space:
        case Key::Character:
        case Key::Other:
            break;
    }
    return std::nullopt;
}

constexpr KeyDecision kLeave{.kind = KeyDecision::Kind::LeaveToControl};
constexpr KeyDecision kNothing{.kind = KeyDecision::Kind::Nothing};

KeyDecision moveFocus(ControlId to, FocusReason reason) {
    return {.kind = KeyDecision::Kind::MoveFocus, .control = to, .reason = reason};
}

KeyDecision press(ControlId control) {
    return {.kind = KeyDecision::Kind::Press, .control = control};
}

}  // namespace

Keyboard::Keyboard(const WindowSpec& spec) : walk_(spec), keys_(spec) {
    kinds_.reserve(spec.controls.size());
    for (const ControlSpec& control : spec.controls) {
        kinds_.push_back(control.kind);
    }
}

void Keyboard::setCaption(ControlId control, std::string_view caption) {
    keys_.setCaption(control, caption);
}

KeyDecision Keyboard::decide(const KeyStroke& stroke, const KeyboardTarget& target) const {
    const bool modified = stroke.shift || stroke.control || stroke.alt;
    if (const std::optional<Arrow> arrow = arrowOf(stroke.key)) {
        return modified ? kLeave : arrowStroke(*arrow, target);
    }
    switch (stroke.key) {
        case Key::Tab:
            return tabStroke(stroke, target);
        case Key::Enter: {
            // Enter presses the focused command button, and no button is pressed by default.
            const std::optional<ControlId> focus = target.focused();
            if (modified || !focus || kinds_[*focus] != ControlKind::CommandButton) {
                return kLeave;
            }
            return press(*focus);
        }
        case Key::Character:
            return characterStroke(stroke, target);
        case Key::Space:  // presses a button, chooses an option, types a space
        case Key::Other:
        case Key::Up:
        case Key::Down:
        case Key::Left:
        case Key::Right:
            break;
    }
    return kLeave;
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
    return moveFocus(*to, stroke.shift ? FocusReason::Backtab : FocusReason::Tab);
}

KeyDecision Keyboard::arrowStroke(Arrow arrow, const KeyboardTarget& target) const {
    const std::optional<ControlId> from = target.focused();
    if (!from) {
        return kLeave;
    }
    // Outside the grid an arrow key is the control's own.
    const std::optional<ControlId> to = walk_.arrow(*from, arrow, availableIn(target));
    if (!to) {
        return kLeave;
    }
    return *to == *from ? kNothing : moveFocus(*to, FocusReason::Arrow);
}

KeyDecision Keyboard::characterStroke(const KeyStroke& stroke, const KeyboardTarget& target) const {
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
                return moveFocus(action->control, FocusReason::AccessKey);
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
            target.moveFocus(decision.control, decision.reason);
            break;
        case KeyDecision::Kind::Press:
            target.press(decision.control);
            break;
        case KeyDecision::Kind::OpenMenu:
            target.openMenu(decision.menu);
            break;
    }
    return true;
}

bool Keyboard::arrow(Arrow arrow, KeyboardTarget& target) const {
    constexpr std::array<Key, 4> kKeys{Key::Up, Key::Down, Key::Left, Key::Right};
    return handle({.key = kKeys.at(static_cast<std::size_t>(arrow))}, target);
}

void Keyboard::focusFirst(KeyboardTarget& target) const {
    if (const std::optional<ControlId> first = walk_.first(availableIn(target))) {
        target.moveFocus(*first, FocusReason::First);
    }
}

}  // namespace sumora::toolkit
