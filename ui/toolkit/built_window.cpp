/*
 * Holds the state of one window (captions, enabled flags, chosen option, focus, menu walk) and
 * decides what each change means, leaving the platform to show it through the show... calls. A
 * setter updates this state and then calls its show function. User input comes in through key,
 * press and userClicked, and goes out to the form through the report functions and events_. Keys
 * go to the menu walk while a menu is open, otherwise to keyboard_, which asks this window which
 * controls are available.
 */
#include "ui/toolkit/built_window.h"

#include <utility>

#include "ui/toolkit/access_keys.h"
#include "ui/toolkit/focus_walk.h"
#include "ui/toolkit/layout_check.h"

namespace sumora::toolkit {

namespace {

// The layout checked before anything is built from it.
WindowSpec checkedLayout(WindowSpec spec) {
    checkLayout(spec);
    return spec;
}

}  // namespace

BuiltWindow::BuiltWindow(WindowSpec spec, WindowEvents& events)
    : spec_(checkedLayout(std::move(spec))), keyboard_(spec_), events_(events), menus_(spec_.menu) {
    captions_.reserve(spec_.controls.size());
    enabled_.reserve(spec_.controls.size());
    for (ControlId id = 0; id < spec_.controls.size(); ++id) {
        const ControlSpec& control = spec_.controls[id];
        captions_.push_back(control.caption);
        enabled_.push_back(control.enabled ? 1 : 0);
        if (control.kind == ControlKind::OptionButton && control.chosen) {
            chosen_ = id;  // the layout check lets one alone be marked
        }
    }
    checked_.reserve(spec_.menu.size());
    for (const MenuEntry& entry : spec_.menu) {
        checked_.push_back(entry.checked ? 1 : 0);
    }
}

// A text box has no caption of its own here: its text goes straight to the platform and captions_
// keeps the layout's value, which is why text() asks typedText for it. For other kinds the stored
// caption, the keyboard's copy and the display must change together.
void BuiltWindow::setCaption(ControlId control, std::string_view caption) {
    if (controlSpec(control).kind == ControlKind::TextBox) {
        showText(control, caption);
        // What the program writes where the user cannot type is an answer: it is read out.
        if (!available(control) && !caption.empty()) {
            announce(control, caption);
        }
        return;
    }
    captions_.at(control) = caption;
    keyboard_.setCaption(control, caption);
    showCaption(control, caption);
}

std::string BuiltWindow::text(ControlId control) const {
    if (controlSpec(control).kind == ControlKind::TextBox) {
        return typedText(control);
    }
    return caption(control);
}

void BuiltWindow::setText(ControlId control, std::string_view text) {
    setCaption(control, text);
}

void BuiltWindow::setChecked(MenuId item, bool checked) {
    checked_.at(item) = checked ? 1 : 0;
    showChecked(item, checked);
}

void BuiltWindow::setEnabled(ControlId control, bool enabled) {
    // Read before the flag changes. The flag in turn changes before onFrom runs, since the walk
    // asks this window what is available and must not pick the control being disabled.
    const bool wasFocused = focused() == control;
    enabled_.at(control) = enabled ? 1 : 0;
    if (!enabled && wasFocused) {
        // Moved before the platform disables the control, so that no platform's own rule for a
        // disabled focus (none, the next child, the window) comes into play.
        if (const std::optional<ControlId> to = keyboard_.onFrom(control, *this)) {
            moveFocus(*to, FocusReason::Unavailable,
                      selectsText(controlSpec(*to).kind, FocusReason::Unavailable));
        }
    }
    showEnabled(control, enabled);
}

bool BuiltWindow::value(ControlId control) const {
    return controlSpec(control).kind == ControlKind::OptionButton && chosen_ == control;
}

// Climbs from the control through its parents, so one disabled or hidden frame makes everything
// inside it unavailable although the inner controls' own flags stay set.
bool BuiltWindow::available(ControlId control) const {
    for (std::optional<ControlId> at = control; at; at = parentOf(spec_, *at)) {
        if (enabled_.at(*at) == 0 || !controlSpec(*at).visible) {
            return false;
        }
    }
    return true;
}

void BuiltWindow::moveFocus(ControlId control, FocusReason reason, bool selectText) {
    focus_ = control;
    showFocus(control, reason, selectText);
}

bool BuiltWindow::pressTakesFocus(ControlId control) const {
    return takesFocus(controlSpec(control).kind) && available(control);
}

// The order of the tests matters: hiding leaves shownBefore_ alone, and the first showing sets it
// even when a focus already exists, so later showings never reset the focus to the first place.
void BuiltWindow::setShown(bool shown) {
    if (!shown) {
        closeMenu();
    }
    shown_ = shown;
    // Shown for the first time, the focus goes to the first place that takes it, unless the
    // form's Load has already put it somewhere.
    if (shown && !std::exchange(shownBefore_, true) && !focused()) {
        focusFirst();
    }
}

// A repeated call with the same state does nothing, so the focus is saved and restored once per
// real change.
void BuiltWindow::setActive(bool active) {
    if (active == active_) {
        return;
    }
    if (!active) {
        closeMenu();
        deactivated();
    }
    active_ = active;
    if (active) {
        activated();
    }
    showActive(active);
}

bool BuiltWindow::key(const KeyStroke& stroke) {
    // Takes the verdict on the previous stroke before this one overwrites it. Alt down sets
    // altAlone_, so Alt up straight after finds alone true; with Alt down, F, Alt up, the F has
    // cleared it and alone is false.
    const bool alone = altAlone_;
    altAlone_ = stroke.key == Key::Alt && !stroke.released && !stroke.shift && !stroke.control;
    if (menuOpen()) {
        if (stroke.key == Key::Alt) {
            // Let go alone, it leaves the menus as it selected the bar; let go after Alt and a
            // title's letter opened a menu, it leaves that menu open.
            if (stroke.released && alone) {
                closeMenu();
            }
            return true;
        }
        // An open menu swallows every other key, even one the walk has no use for. Alt with a
        // character closes the menu and goes on to the keyboard as an access key.
        if (!(stroke.alt && stroke.key == Key::Character)) {
            carryOut(menus_.key(menuKey(stroke), stroke.character));
            return true;
        }
        closeMenu();
    }
    return keyboard_.handle(stroke, *this, alone);
}

bool BuiltWindow::claimsKey(const KeyStroke& stroke) {
    if (menuOpen() || keyboard_.decide(stroke, *this).kind != KeyDecision::Kind::LeaveToControl) {
        return true;
    }
    // A stroke left to the control also ends a lone Alt, so that letting Alt go afterwards does
    // not count as Alt pressed by itself.
    altAlone_ = false;
    return false;
}

void BuiltWindow::openDrawnMenu(MenuId title) {
    menus_.open(title, true);
    showMenuState();
}

void BuiltWindow::selectDrawnMenuBar() {
    menus_.selectBar();
    showMenuState();
}

void BuiltWindow::closeMenu() {
    if (menuOpen()) {
        menus_.close();
        showMenuState();
    }
}

void BuiltWindow::carryOut(const MenuWalk::Outcome& outcome) {
    using Kind = MenuWalk::Outcome::Kind;
    if (outcome.kind == Kind::Nothing) {
        return;
    }
    if (menus_.dropped() && !drawsMenus()) {
        // From the selected bar into the platform's own menu, which takes the keys from there.
        const MenuId title = menus_.openTitle().value_or(0);
        // The walk is closed before the platform's menu opens, so the two are not open at once;
        // the title had to be read before that.
        menus_.close();
        showMenuState();
        openMenu(title);
        return;
    }
    // The menu display is brought up to date before the choice is reported, so the item's handler
    // runs after the menus have been redrawn.
    showMenuState();
    if (outcome.kind == Kind::Chosen) {
        reportMenu(outcome.item);
    }
}

void BuiltWindow::deactivated() {
    altAlone_ = false;
    // With no focus at this moment, the control remembered earlier is kept.
    if (const std::optional<ControlId> focus = focused()) {
        lastFocus_ = focus;
    }
}

void BuiltWindow::activated() {
    // The current focus serves only until a deactivation has saved one, as when Load placed the
    // focus before the window was first active.
    const std::optional<ControlId> last = lastFocus_ ? lastFocus_ : focused();
    if (const std::optional<ControlId> to = keyboard_.onActivation(last, *this)) {
        moveFocus(*to, FocusReason::Activation,
                  selectsText(controlSpec(*to).kind, FocusReason::Activation));
    }
}

// The layout's own name wins. Otherwise a text box has none, a label gives its caption unchanged,
// and the rest lose their marks: "E&xit" is read as "Exit".
std::string BuiltWindow::accessibleName(ControlId control) const {
    const ControlSpec& spec = controlSpec(control);
    if (!spec.accessibleName.empty()) {
        return spec.accessibleName;
    }
    switch (spec.kind) {
        case ControlKind::TextBox:
            return {};
        case ControlKind::Label:
            return caption(control);  // a label shows its "&" as it is
        case ControlKind::CommandButton:
        case ControlKind::OptionButton:
        case ControlKind::Frame:
            break;
    }
    return withoutAccessMarks(caption(control));
}

// Choosing the option already chosen raises no event. Otherwise chosen_ changes before the event,
// so a handler that calls value() sees the new choice.
void BuiltWindow::reportChosen(ControlId option) {
    if (chosen_ == option) {
        return;
    }
    chosen_ = option;
    showChosen(option);
    events_.clicked(option);
}

void BuiltWindow::userClicked(ControlId control) {
    switch (controlSpec(control).kind) {
        case ControlKind::CommandButton:
        case ControlKind::Label:
            reportClick(control);
            break;
        case ControlKind::OptionButton:
            reportChosen(control);
            break;
        case ControlKind::TextBox:
        case ControlKind::Frame:
            break;
    }
}

void BuiltWindow::press(ControlId control) {
    if (controlSpec(control).kind == ControlKind::OptionButton) {
        // The option button gets the focus before its click is reported, and also when it was
        // already chosen and no click follows.
        moveFocus(control, FocusReason::Press, false);
    }
    userClicked(control);
}

}  // namespace sumora::toolkit
