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
        case toolkit::FocusReason::First:
            break;
    }
    return "first";
}

std::vector<bool> fromControls(const toolkit::WindowSpec& spec,
                               bool (*property)(const toolkit::ControlSpec&)) {
    std::vector<bool> values;
    values.reserve(spec.controls.size());
    for (const toolkit::ControlSpec& control : spec.controls) {
        values.push_back(property(control));
    }
    return values;
}

}  // namespace

RecordingWindow::RecordingWindow(toolkit::Form& form)
    : spec_(form.layout()),
      form_(form),
      keyboard_(spec_),
      title_(spec_.title),
      enabled_(fromControls(spec_, [](const toolkit::ControlSpec& c) { return c.enabled; })),
      chosen_(fromControls(spec_, [](const toolkit::ControlSpec& c) {
          return c.kind == ControlKind::OptionButton && c.chosen;
      })) {
    for (const toolkit::ControlSpec& control : spec_.controls) {
        texts_.push_back(control.caption);
    }
    for (const toolkit::MenuEntry& entry : spec_.menu) {
        checked_.push_back(entry.checked);
    }
}

void RecordingWindow::setTitle(std::string_view title) {
    calls.push_back("setTitle " + std::string(title));
    title_ = title;
}

void RecordingWindow::setCaption(ControlId control, std::string_view caption) {
    calls.push_back("setCaption " + name(control) + " " + std::string(caption));
    texts_.at(control) = caption;
    keyboard_.setCaption(control, caption);
}

std::string RecordingWindow::text(ControlId control) const {
    calls.push_back("text " + name(control));
    return texts_.at(control);
}

void RecordingWindow::setText(ControlId control, std::string_view text) {
    calls.push_back("setText " + name(control) + " " + std::string(text));
    texts_.at(control) = text;
}

void RecordingWindow::setEnabled(ControlId control, bool enabled) {
    calls.push_back("setEnabled " + name(control) + onOff(enabled));
    enabled_.at(control) = enabled;
}

bool RecordingWindow::value(ControlId control) const {
    calls.push_back("value " + name(control));
    return chosen_.at(control);
}

void RecordingWindow::setChecked(MenuId item, bool checked) {
    calls.push_back("setChecked " + spec_.menu.at(item).name + onOff(checked));
    checked_.at(item) = checked;
}

void RecordingWindow::setVisible(bool visible) {
    calls.push_back("setVisible" + onOff(visible));
    if (visible && !shown_ && !focus_) {
        keyboard_.focusFirst(*this);
    }
    shown_ = visible;
}

toolkit::NativeHandle RecordingWindow::nativeHandle() const {
    calls.emplace_back("nativeHandle");
    return kHandle;
}

void RecordingWindow::click(std::string_view control) {
    clickControl(reachable(control));
}

void RecordingWindow::chooseMenu(std::string_view item) {
    form_.menuClick(toolkit::menuId(spec_, item));
}

void RecordingWindow::type(std::string_view textBox, std::string_view text) {
    const ControlId id = reachable(textBox);
    if (spec_.controls[id].kind != ControlKind::TextBox) {
        throw std::logic_error(std::string(textBox) + " is not a text box");
    }
    texts_[id] = text;
}

void RecordingWindow::focus(std::string_view control) {
    const ControlId id = reachable(control);
    if (!toolkit::takesFocus(spec_.controls[id].kind)) {
        throw std::logic_error(std::string(control) + " does not take the focus");
    }
    focus_ = id;
}

bool RecordingWindow::tab(toolkit::TabDirection direction) {
    return keyboard_.tab(direction, *this);
}

bool RecordingWindow::arrow(toolkit::Arrow arrow) {
    return keyboard_.arrow(arrow, *this);
}

bool RecordingWindow::key(const toolkit::KeyPress& key) {
    return keyboard_.accessKey(key, *this);
}

ControlId RecordingWindow::id(std::string_view control) const {
    return toolkit::controlId(spec_, control);
}

const std::string& RecordingWindow::textOf(std::string_view control) const {
    return texts_.at(id(control));
}

bool RecordingWindow::isEnabled(std::string_view control) const {
    return enabled_.at(id(control));
}

bool RecordingWindow::isChosen(std::string_view option) const {
    return chosen_.at(id(option));
}

bool RecordingWindow::isChecked(std::string_view item) const {
    return checked_.at(toolkit::menuId(spec_, item));
}

std::string RecordingWindow::focusName() const {
    return focus_ ? name(*focus_) : std::string{};
}

bool RecordingWindow::available(ControlId control) const {
    return enabled_.at(control) && spec_.controls.at(control).visible;
}

void RecordingWindow::moveFocus(ControlId control, toolkit::FocusReason reason) {
    calls.push_back("focus " + name(control) + " " + reasonText(reason));
    focus_ = control;
}

void RecordingWindow::press(ControlId control) {
    calls.push_back("press " + name(control));
    clickControl(control);
}

void RecordingWindow::openMenu(MenuId title) {
    calls.push_back("open " + spec_.menu.at(title).name);
}

ControlId RecordingWindow::reachable(std::string_view control) const {
    const ControlId found = id(control);
    if (!available(found)) {
        throw std::logic_error(std::string(control) + " is disabled or hidden");
    }
    return found;
}

const std::string& RecordingWindow::name(ControlId control) const {
    return spec_.controls.at(control).name;
}

void RecordingWindow::clickControl(ControlId control) {
    if (spec_.controls[control].kind == ControlKind::OptionButton) {
        // The window's option buttons form one group.
        chosen_.assign(chosen_.size(), false);
        chosen_[control] = true;
    }
    form_.click(control);
}

}  // namespace sumora::tests
