#pragma once

// What a form's handlers may ask of the toolkit while the program runs. Events arrive one at a
// time on the one user-interface thread; each handler runs to its end before the next.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/toolkit/layout.h"

namespace sumora::toolkit {

// The platform's own handle of a window (an HWND, an X11 window id).
using NativeHandle = std::uintptr_t;

// A window built from its WindowSpec. Controls and menu entries are named by their index in
// the WindowSpec (see controlId and menuId). A window keeps its own copy of the WindowSpec it
// was built from, so the layout it was given may go before the window does.
class Window {
  public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    Window(Window&&) = delete;
    Window& operator=(Window&&) = delete;
    virtual ~Window() = default;

    virtual void setTitle(std::string_view title) = 0;
    virtual void setCaption(ControlId control, std::string_view caption) = 0;
    // The exact characters of a text box, untrimmed.
    [[nodiscard]] virtual std::string text(ControlId control) const = 0;
    virtual void setText(ControlId control, std::string_view text) = 0;
    // A disabled text box is greyed and takes neither typing nor the focus.
    virtual void setEnabled(ControlId control, bool enabled) = 0;
    // True for the chosen option button of the group.
    [[nodiscard]] virtual bool value(ControlId control) const = 0;
    virtual void setChecked(MenuId item, bool checked) = 0;
    // True shows the window modeless; false hides it and keeps its state.
    virtual void setVisible(bool visible) = 0;
    [[nodiscard]] virtual NativeHandle nativeHandle() const = 0;
};

// Where a built window reports what the user did. The toolkit's form registry is the one sink
// on every backend: it decides whether an event still reaches the form.
class WindowEvents {
  public:
    WindowEvents() = default;
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;
    WindowEvents(WindowEvents&&) = delete;
    WindowEvents& operator=(WindowEvents&&) = delete;
    virtual ~WindowEvents() = default;

    // A command button pressed by mouse or keyboard, an option button chosen, a label clicked.
    virtual void clicked(ControlId control) = 0;
    virtual void menuChosen(MenuId item) = 0;
    // The close box, the system menu's Close, Alt+F4 or the window manager's close command.
    virtual void closeRequested() = 0;
};

// The desktop shell's open request, with the arguments the program passes.
struct ShellOpenRequest {
    NativeHandle owner = 0;
    std::string operation;
    std::string file;
    std::string parameters;
    std::string directory;
    int showCommand = 0;
};

// What a handler may ask of the program as a whole.
class Application {
  public:
    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    Application(Application&&) = delete;
    Application& operator=(Application&&) = delete;
    virtual ~Application() = default;

    // Shows or hides another form's window; the first show builds it.
    virtual void setFormVisible(std::string_view form, bool visible) = 0;
    // Ends the program: every window closes at once and no further event is delivered.
    virtual void end() = 0;
    // Hands the request to the desktop shell; the outcome is dropped.
    virtual void shellOpen(const ShellOpenRequest& request) = 0;
};

// A window's layout and its handlers. The toolkit builds the window from layout(), hands it
// to bind() once, delivers Load, then the click events of the window's controls and menus.
class Form {
  public:
    Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    Form(Form&&) = delete;
    Form& operator=(Form&&) = delete;
    virtual ~Form() = default;

    [[nodiscard]] virtual const WindowSpec& layout() const = 0;
    // The window outlives the form's use of it: it is destroyed only after the form.
    virtual void bind(Window& window) = 0;
    virtual void load() {}
    virtual void click(ControlId /*control*/) {}
    virtual void menuClick(MenuId /*item*/) {}
};

}  // namespace sumora::toolkit
