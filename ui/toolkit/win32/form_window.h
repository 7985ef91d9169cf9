#pragma once

// One top-level window built from a WindowSpec with real Windows controls: BUTTON, EDIT and
// STATIC children, a menu bar, colours through the WM_CTLCOLOR messages and fonts at the
// window's DPI. The toolkit core decides where Tab, Shift+Tab and the arrow keys lead, what
// Alt+character acts on and how the controls are stacked; the dialog manager is left Enter and
// the keys of the controls themselves.

#include <windows.h>

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/toolkit/keyboard.h"
#include "ui/toolkit/layout.h"
#include "ui/toolkit/win32/handles.h"
#include "ui/toolkit/window.h"

namespace sumora::toolkit::win32 {

class FormWindow final : public Window, private KeyboardTarget {
  public:
    // Builds the window hidden. `owner` keeps an owned window above it and out of the task bar.
    // `events` must outlive the window. A failure to create the window or one of its parts ends
    // the program with a message (see failure.h); so does a layout that cannot be built.
    FormWindow(WindowSpec spec, HWND owner, WindowEvents& events);
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    FormWindow(FormWindow&&) = delete;
    FormWindow& operator=(FormWindow&&) = delete;
    ~FormWindow() override;

    void setTitle(std::string_view title) override;
    void setCaption(ControlId id, std::string_view caption) override;
    [[nodiscard]] std::string text(ControlId id) const override;
    void setText(ControlId id, std::string_view text) override;
    void setEnabled(ControlId id, bool enabled) override;
    [[nodiscard]] bool value(ControlId id) const override;
    void setChecked(MenuId item, bool checked) override;
    // The first showing shows the window as the process was asked to show its first window.
    void setVisible(bool visible) override;
    [[nodiscard]] NativeHandle nativeHandle() const override;

    [[nodiscard]] HWND handle() const { return window_.get(); }
    // The window of this class that `handle` is, or nullptr.
    [[nodiscard]] static FormWindow* fromHandle(HWND handle);
    // Handles a key message for this window before the dialog manager sees it: Tab, Shift+Tab,
    // the arrow keys in the arrow grid, Alt+character, and characters typed on controls that
    // take none. True when the message needs nothing more.
    bool keyMessage(const MSG& message);

    // Registers the window class; a failure ends the program with a message.
    static void registerClass();

  private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void createMenu();
    void createIcons();
    void createControls();
    void applyStacking();
    // Sizes the window, places every control and makes the fonts, for the current DPI.
    void applyDpi();
    [[nodiscard]] HWND control(ControlId id) const { return controls_.at(id); }
    [[nodiscard]] std::optional<ControlId> idOf(HWND child) const;
    [[nodiscard]] bool available(ControlId id) const override;
    [[nodiscard]] std::optional<ControlId> focused() const override;
    void moveFocus(ControlId id, FocusReason reason) override;
    void press(ControlId id) override;
    void openMenu(MenuId title, char32_t key) override;
    HBRUSH brush(Colour colour);
    LRESULT controlColours(UINT message, WPARAM wParam, LPARAM lParam);
    void restoreFocus();

    const WindowSpec spec_;
    Keyboard keyboard_;
    WindowEvents& events_;
    DWORD style_ = 0;
    DWORD exStyle_ = 0;
    int dpi_ = 96;
    bool shown_ = false;
    // The option button last reported as chosen: a button reports a click on its way to being
    // chosen (and when it merely gets the focus), which the form hears once.
    std::optional<ControlId> chosen_;

    std::map<Colour, BrushHandle> brushes_;
    FontHandle defaultFont_;
    std::vector<FontHandle> controlFonts_;  // per control; empty: the default font
    std::vector<IconHandle> pointers_;      // per control; empty: the default pointer
    IconHandle bigIcon_;
    IconHandle smallIcon_;
    MenuHandle menu_;
    // Child windows are destroyed with their parent; these are only names for them.
    std::vector<HWND> controls_;
    HWND focus_ = nullptr;  // the control that had the focus when the window was deactivated
    // Last, so that it goes first: the window is destroyed before what it draws with.
    WindowHandle window_;
};

}  // namespace sumora::toolkit::win32
