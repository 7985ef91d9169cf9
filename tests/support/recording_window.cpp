/*
 * Plays both sides of a window with no display. The form's requests arrive through the show
 * functions and are written to calls in order, while click, type, focus, tab and the like act as
 * the user and pass through BuiltWindow, which holds the enabled, checked and focus state. This
 * class itself keeps only the title, the texts and whether the focused text is selected. User
 * actions on a named control go through reachable, so a test cannot use one that is disabled or
 * hidden.
 */
#include "tests/support/recording_window.h"

#include <stdexcept>

namespace sumora::tests {

namespace {

using toolkit::ControlId;
using toolkit::ControlKind;
using toolkit::MenuId;

std::string onOff(bool on) {
    return on ? " true" : " false";
}

std::string reasonText(toolkit::FocusReason reason) {
    switch (reason) {
        case toolkit::FocusReason::Tab:
            return "by Tab";
        case toolkit::FocusReason::Backtab:
            return "by Shift+Tab";
        case toolkit::FocusReason::Arrow:
            return "by an arrow";
        case toolkit::FocusReason::AccessKey:
            return "by an access key";
        case toolkit::FocusReason::Activation:
            return "on activation";
        case toolkit::FocusReason::Unavailable:
            return "on from a disabled control";
        case toolkit::FocusReason::Press:
            return "by a press";
        // Leaves the switch for the shared return; with no default, a compiler can warn about a
        // reason that has no case.
        case toolkit::FocusReason::First:
            break;
    }
    return "first";
}

}  // namespace

RecordingWindow::RecordingWindow(toolkit::Form& form)
    : BuiltWindow(form.layout(), sink_), title_(spec().title), sink_(form) {
    // Every control gets an entry, not only the text boxes, so that a ControlId indexes texts_
    // directly.
    for (const toolkit::ControlSpec& control : spec().controls) {
        texts_.push_back(control.caption);
    }
}

void RecordingWindow::setTitle(std::string_view title) {
    calls.push_back("setTitle " + std::string(title));
    title_ = title;
}

void RecordingWindow::showCaption(ControlId control, std::string_view caption) {
    calls.push_back("setCaption " + name(control) + " " + std::string(caption));
}

// Reading is recorded too, so a test can see when a handler asked for the text; textOf reads
// without leaving a trace.
std::string RecordingWindow::typedText(ControlId textBox) const {
    calls.push_back("text " + name(textBox));
    return texts_.at(textBox);
}

void RecordingWindow::showText(ControlId textBox, std::string_view text) {
    calls.push_back("setText " + name(textBox) + " " + std::string(text));
    texts_.at(textBox) = text;
    // selected_ speaks only of the focused control, so new text elsewhere leaves it alone.
    if (focused() == textBox) {
        selected_ = false;
    }
}

void RecordingWindow::showChecked(MenuId item, bool checked) {
    calls.push_back("setChecked " + spec().menu.at(item).name + onOff(checked));
}

void RecordingWindow::showEnabled(ControlId control, bool enabled) {
    calls.push_back("setEnabled " + name(control) + onOff(enabled));
}

// Kept in a list of its own, so announcements do not appear among the calls a test compares.
void RecordingWindow::announce(ControlId textBox, std::string_view text) {
    announced.push_back(name(textBox) + " " + std::string(text));
}

void RecordingWindow::setVisible(bool visible) {
    // Recorded before setShown, so whatever showing the window sets off is listed after it.
    calls.push_back("setVisible" + onOff(visible));
    setShown(visible);
}

toolkit::NativeHandle RecordingWindow::nativeHandle() const {
    calls.emplace_back("nativeHandle");
    return kHandle;
}

void RecordingWindow::click(std::string_view control) {
    clickControl(reachable(control));
}

void RecordingWindow::chooseMenu(std::string_view item) {
    reportMenu(toolkit::menuId(spec(), item));
}

// Replaces the whole text, as if the user had typed over it. Nothing is recorded and the focus
// stays where it is.
void RecordingWindow::type(std::string_view textBox, std::string_view text) {
    const ControlId id = reachable(textBox);
    if (controlSpec(id).kind != ControlKind::TextBox) {
        throw std::logic_error(std::string(textBox) + " is not a text box");
    }
    texts_[id] = text;
    selected_ = false;
}

// Throws for a kind that cannot hold the focus, such as a label, so a mistaken test fails here and
// not in a later comparison.
void RecordingWindow::focus(std::string_view control) {
    const ControlId id = reachable(control);
    if (!toolkit::takesFocus(controlSpec(id).kind)) {
        throw std::logic_error(std::string(control) + " does not take the focus");
    }
    noteFocus(id);
    selected_ = false;
}

bool RecordingWindow::tab(toolkit::TabDirection direction) {
    // Backward is the same Tab key with Shift held, so BuiltWindow's own keyboard rules pick the
    // next stop.
    return BuiltWindow::key(toolkit::KeyStroke{
        .key = toolkit::Key::Tab, .shift = direction == toolkit::TabDirection::Backward});
}

bool RecordingWindow::arrow(toolkit::Arrow arrow) {
    return BuiltWindow::key(toolkit::strokeOf(arrow));
}

bool RecordingWindow::key(const toolkit::KeyPress& press) {
    return BuiltWindow::key(toolkit::KeyStroke{.key = toolkit::Key::Character,
                                               .character = press.character,
                                               .control = press.control,
                                               .alt = press.alt});
}

ControlId RecordingWindow::id(std::string_view control) const {
    return toolkit::controlId(spec(), control);
}

const std::string& RecordingWindow::textOf(std::string_view control) const {
    const ControlId found = id(control);
    // Only text boxes are read from texts_: showCaption does not update it, so for other controls
    // it still holds the caption from the layout.
    return controlSpec(found).kind == ControlKind::TextBox ? texts_.at(found) : caption(found);
}

bool RecordingWindow::isEnabled(std::string_view control) const {
    return enabled(id(control));
}

bool RecordingWindow::isChosen(std::string_view option) const {
    return chosenOption() == id(option);
}

bool RecordingWindow::isChecked(std::string_view item) const {
    return checked(toolkit::menuId(spec(), item));
}

std::string RecordingWindow::focusName() const {
    const std::optional<ControlId> focus = focused();
    // An empty string means that no control has the focus.
    return focus ? name(*focus) : std::string{};
}

void RecordingWindow::showFocus(ControlId control, toolkit::FocusReason reason, bool selectText) {
    calls.push_back("focus " + name(control) + " " + reasonText(reason));
    selected_ = selectText;
}

void RecordingWindow::press(ControlId control) {
    calls.push_back("press " + name(control));
    if (controlSpec(control).kind == ControlKind::OptionButton) {
        // The focus must move before the click is reported, so the form's handler already finds it
        // on the option.
        noteFocus(control);  // as a click on it gives it the focus
    }
    clickControl(control);
}

void RecordingWindow::openMenu(MenuId title) {
    calls.push_back("open " + spec().menu.at(title).name);
}

// Turns a name into an id for the user's actions and throws if the control is not available, where
// a real user could not act on it either.
ControlId RecordingWindow::reachable(std::string_view control) const {
    const ControlId found = id(control);
    if (!available(found)) {
        throw std::logic_error(std::string(control) + " is disabled or hidden");
    }
    return found;
}

const std::string& RecordingWindow::name(ControlId control) const {
    return controlSpec(control).name;
}

void RecordingWindow::clickControl(ControlId control) {
    userClicked(control);  // the window's option buttons form one group
}

}  // namespace sumora::tests
