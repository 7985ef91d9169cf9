#pragma once

// One top-level window built from a WindowSpec with real Windows controls: BUTTON, EDIT and
// STATIC children, a menu bar, colours through the WM_CTLCOLOR messages, fonts at the
// window's DPI, and the dialog manager for Tab and access keys.

#include <windows.h>

#include <map>
#include <string_view>
#include <vector>

#include "ui/toolkit/layout.h"
#include "ui/toolkit/win32/handles.h"
#include "ui/toolkit/window.h"

namespace sumora::toolkit::win32 {

// Where a window's events go.
class FormEvents {
  public:
    FormEvents() = default;
    FormEvents(const FormEvents&) = delete;
    FormEvents& operator=(const FormEvents&) = delete;
    FormEvents(FormEvents&&) = delete;
    FormEvents& operator=(FormEvents&&) = delete;

    virtual void controlClicked(ControlId control) = 0;
    virtual void menuChosen(MenuId item) = 0;
    // The close box, the system menu's Close or Alt+F4.
    virtual void closeRequested() = 0;

  protected:
    ~FormEvents() = default;
};

class FormWindow final : public Window {
  public:
    // Builds the window hidden. `owner` keeps an owned window above it and out of the task bar.
    FormWindow(WindowSpec spec, HWND owner, FormEvents& events);
    ~FormWindow() override;

    void setTitle(std::string_view title) override;
    void setCaption(ControlId control, std::string_view caption) override;
    [[nodiscard]] std::string text(ControlId control) const override;
    void setText(ControlId control, std::string_view text) override;
    void setEnabled(ControlId control, bool enabled) override;
    [[nodiscard]] bool value(ControlId control) const override;
    void setChecked(MenuId item, bool checked) override;
    void setVisible(bool visible) override;
    [[nodiscard]] NativeHandle nativeHandle() const override;

    [[nodiscard]] HWND handle() const { return window_.get(); }
    // Shows the start-up window as the process was asked to show it.
    void showFirst();
    // Moves the focus across the layout's arrow grid for an arrow key pressed on one of its
    // controls; false when `focus` is not in the grid, so the dialog manager takes the key.
    bool arrowKey(HWND focus, WPARAM key);

    static void registerClass();

  private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void createMenu();
    void createIcons();
    void createControls();
    // Sizes the window, places every control and makes the fonts, for the current DPI.
    void applyDpi();
    [[nodiscard]] HWND control(ControlId id) const { return controls_.at(id); }
    [[nodiscard]] const ControlSpec* specOf(HWND child) const;
    HBRUSH brush(Colour colour);
    LRESULT controlColours(UINT message, WPARAM wParam, LPARAM lParam);
    void restoreFocus();

    WindowSpec spec_;
    FormEvents& events_;
    DWORD style_ = 0;
    DWORD exStyle_ = 0;
    int dpi_ = 96;

    std::map<Colour, BrushHandle> brushes_;
    FontHandle defaultFont_;
    std::vector<FontHandle> controlFonts_;  // per control; empty: the default font
    std::vector<IconHandle> pointers_;      // per control; empty: the default pointer
    IconHandle bigIcon_;
    IconHandle smallIcon_;
    MenuHandle menu_;
    // Child windows are destroyed with their parent; these are only names for them.
    std::vector<HWND> controls_;
    std::vector<std::vector<HWND>> arrowGrid_;
    HWND focus_ = nullptr;  // the control that had the focus when the window was deactivated
    // Last, so that it goes first: the window is destroyed before what it draws with.
    WindowHandle window_;
};

}  // namespace sumora::toolkit::win32
