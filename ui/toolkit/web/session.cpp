#include "ui/toolkit/web/session.h"

#include <algorithm>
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
    auto window =
        std::make_unique<FormWindow>(layout, events, static_cast<int>(windows_.size()), layer);
    windows_.push_back(window.get());
    return window;
}

void Session::activate(Window& window) {
    const auto found = std::find(windows_.begin(), windows_.end(), &window);
    if (found != windows_.end()) {
        (*found)->activate();
    }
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
