#include "ui/toolkit/keyboard.h"

namespace sumora::toolkit {

namespace {

Available availableIn(const KeyboardTarget& target) {
    return [&target](ControlId id) { return target.available(id); };
}

}  // namespace

Keyboard::Keyboard(const WindowSpec& spec) : walk_(spec), keys_(spec) {}

void Keyboard::setCaption(ControlId control, std::string_view caption) {
    keys_.setCaption(control, caption);
}

void Keyboard::focusFirst(KeyboardTarget& target) const {
    if (const std::optional<ControlId> first = walk_.first(availableIn(target))) {
        target.moveFocus(*first, FocusReason::First);
    }
}

bool Keyboard::tab(TabDirection direction, KeyboardTarget& target) const {
    const std::optional<ControlId> to = walk_.tab(target.focused(), direction, availableIn(target));
    if (!to) {
        return false;
    }
    target.moveFocus(*to,
                     direction == TabDirection::Forward ? FocusReason::Tab : FocusReason::Backtab);
    return true;
}

bool Keyboard::arrow(Arrow arrow, KeyboardTarget& target) const {
    const std::optional<ControlId> from = target.focused();
    if (!from) {
        return false;
    }
    const std::optional<ControlId> to = walk_.arrow(*from, arrow, availableIn(target));
    if (!to) {
        return false;
    }
    if (*to != *from) {
        target.moveFocus(*to, FocusReason::Arrow);
    }
    return true;
}

std::optional<AccessAction> Keyboard::accessAction(const KeyPress& key,
                                                   const KeyboardTarget& target) const {
    return keys_.find(key, walk_, availableIn(target));
}

bool Keyboard::accessKey(const KeyPress& key, KeyboardTarget& target) const {
    const std::optional<AccessAction> action = accessAction(key, target);
    if (!action) {
        return false;
    }
    switch (action->kind) {
        case AccessAction::Kind::Press:
            target.press(action->control);
            break;
        case AccessAction::Kind::Focus:
            target.moveFocus(action->control, FocusReason::AccessKey);
            break;
        case AccessAction::Kind::OpenMenu:
            target.openMenu(action->menu, key.character);
            break;
    }
    return true;
}

}  // namespace sumora::toolkit
