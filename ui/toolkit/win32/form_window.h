#pragma once

// One top-level window built from a WindowSpec with the system's own controls. The toolkit core
// (built_window.h) keeps its state and decides every key; this translates both to the platform.
// What it makes of the contract, feature by feature: features.h.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/built_window.h"
#include "ui/toolkit/win32/colours.h"
#include "ui/toolkit/win32/features.h"
#include "ui/toolkit/win32/fonts.h"
#include "ui/toolkit/win32/handles.h"

namespace sumora::toolkit::win32 {

// The class of the program's windows, by which the message loop knows them.
inline constexpr std::wstring_view kWindowClass = L"SumoraForm";

class FormWindow final : public BuiltWindow {
  public:
    // Builds the window hidden; an `owner` keeps it above the owner and out of the task bar.
    // `events` must outlive the window. Throws std::invalid_argument for a layout that fails the
    // core's checks; a failure of the system ends the program with a message (failure.h).
    FormWindow(WindowSpec spec, HWND owner, WindowEvents& events);

    void setTitle(std::string_view title) override;
    // The first showing of a window without owner shows it as the process was asked to show its
    // first window.
    void setVisible(bool visible) override;
    [[nodiscard]] NativeHandle nativeHandle() const override;
    [[nodiscard]] BackendFeatures features() const override { return kFeatures; }

    // A key message for the window or one of its controls, decided by the core; false when it is
    // left to the control.
    bool keyMessage(const MSG& message);

    [[nodiscard]] HWND handle() const { return window_.get(); }
    // The window of this class that `handle` is, or nullptr.
    [[nodiscard]] static FormWindow* fromHandle(HWND handle);
    // Registers the window class; a failure ends the program with a message.
    static void registerClass();

  private:
    void showCaption(ControlId id, std::string_view caption) override;
    [[nodiscard]] std::string typedText(ControlId id) const override;
    void showText(ControlId id, std::string_view text) override;
    void showChecked(MenuId item, bool checked) override;
    void showEnabled(ControlId id, bool enabled) override;
    void announce(ControlId id, std::string_view text) override;

    void showFocus(ControlId id, FocusReason reason, bool selectText) override;
    // Checks the option and unchecks every other.
    void showChosen(ControlId option) override;
    void openMenu(MenuId title) override;
    void selectMenuBar() override;

    // The window procedure (window_procedure.cpp), a call for each message it handles.
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT eraseBackground(HDC dc);
    LRESULT controlColours(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT setPointer(WPARAM wParam, LPARAM lParam);
    LRESULT command(WPARAM wParam, LPARAM lParam);
    LRESULT activate(WPARAM wParam);
    LRESULT dpiChanged(WPARAM wParam, LPARAM lParam);

    void createIcons();
    // Sizes the window, places every control and gives it its font, at the window's DPI.
    void applyDpi();

    int dpi_ = 96;
    Colours colours_;
    WindowFonts fonts_ = windowFonts(96);
    std::vector<IconHandle> pointers_;  // per control; empty: the default pointer
    IconHandle bigIcon_;
    IconHandle smallIcon_;
    HMENU menu_;  // the window's own, destroyed with it
    // Child windows are destroyed with their parent; these are only names for them.
    std::vector<HWND> controls_;
    // Last, so that it goes first: the window is destroyed before what it draws with.
    WindowHandle window_;
};

}  // namespace sumora::toolkit::win32
