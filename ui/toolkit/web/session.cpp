#include "ui/toolkit/web/session.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/fail.h"
#include "ui/toolkit/web/look.h"

namespace sumora::toolkit::web {

// registry_ is declared last, so the window list and the desktop already exist when it receives
// this object, and they outlive it on destruction.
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
    auto window = std::make_unique<FormWindow>(layout, events, desktop_,
                                               static_cast<int>(windows_.size()), layer);
    windows_.push_back(window.get());
    // Built while a screen layout shows: laid out as the others are, before it is first shown.
    window->showScreen(screenFor(*window), touchScreen_);
    return window;
}

std::span<char> Session::inbox(std::size_t length) {
    inbox_.resize(length);
    return inbox_;
}

bool Session::key(const BrowserKey& key) {
    const std::optional<KeyStroke> stroke = keyStroke(key);
    return stroke && desktop_.key(*stroke);
}

bool Session::pointerDown(int window, int control, bool onMenu, PointerKind kind) {
    // With window -1 the press keeps no window, and the control number is ignored, as it means
    // something only within a window.
    PointerPress press{.onMenu = onMenu, .kind = kind};
    if (window >= 0) {
        FormWindow& pressed = this->window(window);
        press.window = &pressed;
        if (control >= 0) {
            press.control = pressed.control(control);
        }
    }
    return desktop_.pointerDown(press);
}

void Session::focusMoved(int window, int control) {
    FormWindow& moved = this->window(window);
    desktop_.focusMoved(moved, control >= 0 ? std::optional(moved.control(control)) : std::nullopt);
    for (FormWindow* each : windows_) {
        each->showKeypadState();
    }
}

const ScreenLayout* Session::screenFor(const FormWindow& window) const {
    if (layout_ == 0 || windows_.empty()) {
        return nullptr;
    }
    const ScreenShape shape = windows_.front()->spec().screens.at(layout_ - 1).shape;
    for (const ScreenLayout& screen : window.spec().screens) {
        if (screen.shape == shape) {
            return &screen;
        }
    }
    return nullptr;
}

bool Session::viewportChanged(const Viewport viewport, const FrameRect& main,
                              const bool touchScreen) {
    viewport_ = viewport;
    if (windows_.empty()) {
        return false;
    }
    const std::size_t chosen =
        chooseScreen(windows_.front()->spec(), viewport, touchScreen, defaultTextPixels());
    const bool changed = chosen != layout_ || touchScreen != touchScreen_;
    layout_ = chosen;
    touchScreen_ = touchScreen;
    if (changed) {
        for (FormWindow* window : windows_) {
            window->showScreen(screenFor(*window), touchScreen);
        }
        // The frame that the page measured is the one of the layout before.
        return true;
    }
    fit_ = chosen == 0 ? fitDesktop(main, viewport, touchScreen) : centredFit(main, viewport);
    page::placeDesktop(fit_.scale, fit_.left, fit_.top);
    // The desktop's layout has no room for a keypad of its own: a touch screen shows it beside
    // the window as the fit draws it, where the window's place never moves for it.
    const FrameRect fitted{.left = fit_.left + fit_.scale * main.left,
                           .top = fit_.top + fit_.scale * main.top,
                           .width = fit_.scale * main.width,
                           .height = fit_.scale * main.height};
    windows_.front()->showKeypadBeside(chosen == 0 && touchScreen ? keypadBeside(viewport, fitted)
                                                                  : std::nullopt);
    return false;
}

void Session::windowDragged(const int window, const PagePoint wanted, const double width,
                            const double titleHeight) const {
    const FormWindow& dragged = this->window(window);
    // While no viewport width above 0 is stored there is no screen to keep the title bar on, so
    // the wanted place goes through unchanged.
    const PagePoint placed = viewport_.width > 0.0
                                 ? reachablePlace(wanted, width, titleHeight, fit_, viewport_)
                                 : wanted;
    page::placeWindow(dragged.number(), placed.left, placed.top);
}

void Session::activate(Window& window) {
    // The registry passes the general Window; finding it by address yields the FormWindow that the
    // desktop needs. An unlisted window is ignored.
    const auto found = std::find(windows_.begin(), windows_.end(), &window);
    if (found != windows_.end()) {
        desktop_.activate(**found);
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
