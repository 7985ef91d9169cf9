#pragma once

// A run of the program in the page: the page's side of the core's form registry, which builds
// the forms' windows as elements of the page, ends the program and opens addresses, and the
// core's desktop, which is the page's window manager: it knows the active window, the keys go to
// it, a press of the pointer in another window makes that one active. start() makes one and hands
// it to the page, which calls it through the exports from then on.

#include <cstddef>
#include <memory>
#include <span>

#include "ui/toolkit/desktop.h"
#include "ui/toolkit/form_registry.h"
#include "ui/toolkit/project.h"
#include "ui/toolkit/web/desktop_fit.h"
#include "ui/toolkit/web/form_window.h"
#include "ui/toolkit/web/key_translation.h"

namespace sumora::toolkit::web {

class Session final : private Backend {
  public:
    // Hands the page the standard colours.
    explicit Session(ProjectDescription project);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    Session(Session&&) = delete;
    Session& operator=(Session&&) = delete;
    ~Session() override;

    void openStartupForm() { registry_.openStartupForm(); }
    [[nodiscard]] bool ended() const { return registry_.ended(); }
    // The window that the page numbers so. A number that the session never gave is a programming
    // error of the page.
    [[nodiscard]] FormWindow& window(int number) const;

    // Room for the page to write `length` bytes of an event's texts into, before it reports the
    // event; valid until the next call.
    [[nodiscard]] std::span<char> inbox(std::size_t length);
    [[nodiscard]] Desktop& desktop() { return desktop_; }
    // A key pressed or let go, for the active window. True when the program took it: the page then
    // keeps it from the browser.
    bool key(const BrowserKey& key);
    // The pointer pressed in window `window` (-1: outside every window), on control `control`
    // (-1: on none), in the window's menu bar or open menu or not (Desktop::pointerDown). True
    // when the browser may move the focus to what was pressed.
    bool pointerDown(int window, int control, bool onMenu, PointerKind kind);
    // The browser moved the keyboard focus to control `control` (-1: the window itself) of the
    // window by itself: a press, or its own focus order coming in from its address bar.
    void focusMoved(int window, int control);
    // The viewport's size, the main window's frame in the windows' own coordinates, and whether
    // the screen is a touch screen. The core chooses the main window's layout for the screen
    // (chooseLayout), every window shows its layout of that shape, and the page draws the windows
    // as fitDesktop says, or centredFit for a screen layout. True when the layout changed: the
    // page then measures the main window's frame again and reports it again.
    bool viewportChanged(Viewport viewport, const FrameRect& main, bool touchScreen);
    // The user drags the window's title bar to `wanted`: the page puts it where its title bar
    // stays on the screen.
    void windowDragged(int window, PagePoint wanted, double width, double titleHeight) const;

  private:
    [[nodiscard]] std::unique_ptr<Window> buildWindow(const WindowSpec& layout,
                                                      WindowEvents& events,
                                                      const Window* owner) override;
    void activate(Window& window) override;
    void quit() override;
    void shellOpen(const ShellOpenRequest& request) override;

    // In the order built; the registry owns them and takes them down before this list goes.
    std::vector<FormWindow*> windows_;
    Desktop desktop_;
    std::vector<char> inbox_;
    // The screen layout of this shape that the window has, if any.
    [[nodiscard]] const ScreenLayout* screenFor(const FormWindow& window) const;

    Viewport viewport_;
    DesktopFit fit_;
    // The main window's layout as chooseLayout numbers it (0: its own), and whether the screen
    // is a touch screen, as last reported.
    std::size_t layout_ = 0;
    bool touchScreen_ = false;
    FormRegistry registry_;
};

}  // namespace sumora::toolkit::web
