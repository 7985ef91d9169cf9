#include "ui/toolkit/web/session.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/fail.h"
#include "ui/toolkit/web/look.h"

namespace sumora::toolkit::web {

Session::Session(ProjectDescription project) : registry_(std::move(project), *this) {
    publishStandardColours();
}

Session::~Session() = default;

FormWindow& Session::window(int number) const {
    if (number < 0 || static_cast<std::size_t>(number) >= windows_.size()) {
        fail(std::out_of_range("the page named window " + std::to_string(number) + " of " +
                               std::to_string(windows_.size())));
    }
    return *windows_[static_cast<std::size_t>(number)];
}

std::unique_ptr<Window> Session::buildWindow(const WindowSpec& layout, WindowEvents& events,
                                             const Window* owner) {
    // An owned window lies a layer in front of its owner, so it stays in front of it.
    const auto found = std::find(windows_.begin(), windows_.end(), owner);
    const int layer = found == windows_.end() ? 0 : (*found)->layer() + 1;
    Desktop& desktop = *this;
    auto window = std::make_unique<FormWindow>(layout, events, desktop,
                                               static_cast<int>(windows_.size()), layer);
    windows_.push_back(window.get());
    return window;
}

std::span<char> Session::inbox(std::size_t length) {
    inbox_.resize(length);
    return inbox_;
}

bool Session::keyDown(const BrowserKey& key) {
    const std::optional<KeyStroke> stroke = keyStroke(key);
    return stroke && active_ != nullptr && active_->key(*stroke);
}

bool Session::pointerDown(int window, int control, bool onMenu) {
    for (FormWindow* open : windows_) {
        if (open->menuOpen() && !(onMenu && open->number() == window)) {
            open->menuDismissed();
        }
    }
    if (window < 0) {
        return false;
    }
    FormWindow& pressed = this->window(window);
    if (&pressed != active_ && pressed.visible()) {
        makeActive(pressed);
    }
    return pressed.pressTakesFocus(control);
}

void Session::focusEntered(int window) {
    FormWindow& entered = this->window(window);
    if (&entered == active_ || !entered.visible()) {
        return;
    }
    if (active_ != nullptr) {
        active_->deactivate();
    }
    active_ = &entered;
    entered.markActive();
}

void Session::activate(Window& window) {
    const auto found = std::find(windows_.begin(), windows_.end(), &window);
    if (found != windows_.end() && (*found)->visible()) {
        makeActive(**found);
    }
}

void Session::makeActive(FormWindow& window) {
    if (active_ != nullptr && active_ != &window) {
        active_->deactivate();
    }
    active_ = &window;
    window.activate();
}

void Session::shown(FormWindow& window) {
    makeActive(window);
}

void Session::hidden(FormWindow& window) {
    if (active_ != &window) {
        return;
    }
    // Which window is active next is the registry's to say (activate).
    window.deactivate();
    active_ = nullptr;
}

void Session::quit() {
    page::quit();
}

void Session::shellOpen(const ShellOpenRequest& request) {
    // The browser's counterpart of the desktop's open operation on an address: a new tab. The
    // address is the build's checked setting (an http or https address), never the user's text.
    page::openAddress(request.file);
}

}  // namespace sumora::toolkit::web
