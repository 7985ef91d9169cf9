/*
 * Runs the program without a screen: windows keep their text, caret and selection in memory, and
 * the caller plays the user. HeadlessDesktop is the backend through which the form registry has
 * its windows built; the registry gets ownership of them, while windows_ keeps plain pointers to
 * find them again. A key goes to the shared toolkit desktop first and reaches the focused control
 * only if the desktop does not take it. A click likewise reports the press to the desktop before
 * the control gets it.
 */
#include "tests/core_conformance/headless_desktop.h"

#include <algorithm>
#include <utility>

#include "ui/toolkit/layout_check.h"

namespace sumora::tests {

namespace {

using toolkit::ControlId;
using toolkit::ControlKind;
using toolkit::Key;
using toolkit::MenuId;

}  // namespace

HeadlessWindow::HeadlessWindow(const toolkit::WindowSpec& spec, toolkit::WindowEvents& events,
                               toolkit::Desktop& desktop)
    : BuiltWindow(spec, events), desktop_(desktop), title_(spec.title) {
    // Each control gets a line, not just the text boxes, so that a ControlId indexes lines_
    // directly.
    for (const toolkit::ControlSpec& control : this->spec().controls) {
        lines_.push_back({.text = control.caption,
                          .caret = control.caption.size(),
                          .anchor = control.caption.size()});
    }
    desktop_.add(*this);
}

HeadlessWindow::~HeadlessWindow() {
    desktop_.remove(*this);
}

void HeadlessWindow::setVisible(bool visible) {
    if (visible) {
        desktop_.shown(*this);
    } else {
        desktop_.hidden(*this);
    }
}

toolkit::NativeHandle HeadlessWindow::nativeHandle() const {
    // The object's own address is the handle, so it is unique among living windows; window() and
    // activate() match windows by it.
    return reinterpret_cast<toolkit::NativeHandle>(this);
}

std::string HeadlessWindow::shown(ControlId control) const {
    return controlSpec(control).kind == ControlKind::TextBox ? lines_.at(control).text
                                                             : caption(control);
}

// Nothing is drawn, and shown() asks caption() when the text is wanted.
void HeadlessWindow::showCaption(ControlId /*control*/, std::string_view /*caption*/) {}

std::string HeadlessWindow::typedText(ControlId textBox) const {
    return lines_.at(textBox).text;
}

void HeadlessWindow::showText(ControlId textBox, std::string_view text) {
    // As a platform's text box takes a new text: the caret at its end, nothing selected.
    lines_.at(textBox) = {.text = std::string(text), .caret = text.size(), .anchor = text.size()};
}

void HeadlessWindow::showFocus(ControlId control, toolkit::FocusReason /*reason*/,
                               bool selectText) {
    if (selectText) {
        // Anchor at 0 and caret at the end select the whole text, so the next character typed
        // replaces it: "12" becomes "5" after typing 5. Without selectText the caret and selection
        // stay as they were.
        Line& line = lines_.at(control);
        line.anchor = 0;
        line.caret = line.text.size();
    }
}

void HeadlessWindow::click(ControlId control) {
    if (controlSpec(control).kind == ControlKind::TextBox) {
        Line& line = lines_.at(control);
        // A click carries no position within the text, so the caret goes to the end and any
        // selection is dropped. This comes before userClicked, so that it cannot overwrite what a
        // handler does to the line.
        line.caret = line.anchor = line.text.size();
    }
    userClicked(control);
}

void HeadlessWindow::controlKey(const toolkit::KeyStroke& stroke) {
    const std::optional<ControlId> focus = focused();
    if (!focus || !available(*focus)) {
        return;
    }
    const ControlKind kind = controlSpec(*focus).kind;
    if (kind != ControlKind::TextBox) {
        // A focused button takes Space as a click; an option button is chosen by it.
        if (stroke.key == Key::Space && !stroke.control && !stroke.alt) {
            click(*focus);
        }
        return;
    }
    Line& line = lines_.at(*focus);
    switch (stroke.key) {
        case Key::Home:
            line.caret = 0;
            break;
        case Key::End:
            line.caret = line.text.size();
            break;
        case Key::Left:
            // The caret is unsigned: without the test, Left at 0 would wrap round to a huge
            // position.
            line.caret = line.caret > 0 ? line.caret - 1 : 0;
            break;
        case Key::Right:
            line.caret = std::min(line.caret + 1, line.text.size());
            break;
        case Key::Space:
            typeInto(line, U' ');
            return;
        case Key::Character:
            if (!stroke.control && !stroke.alt) {
                typeInto(line, stroke.character);
            }
            return;
        default:
            return;
    }
    // Only the caret moves reach this point. With Shift the anchor stays behind and the span
    // between the two is selected: in "123" with both at 3, Shift+Left leaves anchor 3 and caret
    // 2, selecting "3".
    if (!stroke.shift) {
        line.anchor = line.caret;
    }
}

void HeadlessWindow::typeInto(Line& line, char32_t character) {
    // The caret may lie on either side of the anchor. With "123", anchor 3 and caret 1, typing 9
    // replaces positions 1 to 3 and gives "19" with the caret at 2; with nothing selected the
    // range is empty and the character is inserted.
    const std::size_t from = std::min(line.anchor, line.caret);
    const std::size_t to = std::max(line.anchor, line.caret);
    // The table types ASCII alone (the host refuses anything else): a character is a byte.
    line.text.replace(from, to - from, 1, static_cast<char>(character));
    line.caret = line.anchor = from + 1;
}

HeadlessDesktop::HeadlessDesktop(toolkit::ProjectDescription project)
    : registry_(std::make_unique<toolkit::FormRegistry>(std::move(project),
                                                        static_cast<toolkit::Backend&>(*this))) {
    registry_->openStartupForm();
}

HeadlessDesktop::~HeadlessDesktop() {
    registry_.reset();  // its windows leave the desktop while it is still there
}

HeadlessWindow* HeadlessDesktop::window(std::string_view form) const {
    toolkit::Window* built = registry_->window(form);
    const auto found =
        std::find_if(windows_.begin(), windows_.end(), [built](const HeadlessWindow* window) {
            // A form for which the registry has no window matches nothing, so the result is null.
            return built != nullptr && window->nativeHandle() == built->nativeHandle();
        });
    return found == windows_.end() ? nullptr : *found;
}

std::unique_ptr<toolkit::Window> HeadlessDesktop::buildWindow(const toolkit::WindowSpec& layout,
                                                              toolkit::WindowEvents& events,
                                                              const toolkit::Window* /*owner*/) {
    auto window = std::make_unique<HeadlessWindow>(layout, events, desktop_);
    // The caller owns the window; this pointer is valid only as long as the caller keeps it.
    windows_.push_back(window.get());
    return window;
}

void HeadlessDesktop::activate(toolkit::Window& window) {
    const auto found =
        std::find_if(windows_.begin(), windows_.end(), [&window](const HeadlessWindow* built) {
            return built->nativeHandle() == window.nativeHandle();
        });
    if (found != windows_.end()) {
        desktop_.activate(**found);
    }
}

void HeadlessDesktop::key(const toolkit::KeyStroke& stroke) {
    if (desktop_.key(stroke)) {
        return;
    }
    const toolkit::BuiltWindow* active = desktop_.active();
    const auto found = std::find(windows_.begin(), windows_.end(), active);
    if (active != nullptr && found != windows_.end()) {
        (*found)->controlKey(stroke);
    }
}

void HeadlessDesktop::click(HeadlessWindow& window, ControlId control) {
    if (desktop_.pointerDown({.window = &window, .control = control})) {
        desktop_.focusMoved(window, control);
    }
    // Moving the focus can run the program's handlers, so both conditions are tested after it, and
    // ended() first, so that the window is not consulted once the program has ended.
    if (!registry_->ended() && window.available(control)) {
        window.click(control);
    }
}

void HeadlessDesktop::chooseMenu(HeadlessWindow& window, MenuId item) {
    // A click on the item's title, then on the item in the menu that opened.
    std::optional<MenuId> title;
    // The item's title is the last title entry at or before it: with titles at 0 and 4, item 6
    // belongs to 4.
    for (MenuId id = 0; id <= item; ++id) {
        if (window.spec().menu[id].kind == toolkit::MenuEntryKind::Title) {
            title = id;
        }
    }
    desktop_.pointerDown({.window = &window, .control = std::nullopt, .onMenu = true});
    if (title) {
        window.menuClicked(*title);
    }
    window.menuClicked(item);
}

void HeadlessDesktop::pressTitleBar(HeadlessWindow& window) {
    desktop_.pointerDown({.window = &window, .control = std::nullopt});
}

}  // namespace sumora::tests
