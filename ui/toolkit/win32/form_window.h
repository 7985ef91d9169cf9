#pragma once

// One top-level window built from a WindowSpec with the system's own controls. The toolkit core
// (built_window.h) keeps its state and decides every key; this translates both to the platform.
// What the backend makes of the contract, feature by feature:
//   places and sizes        yes: twips at each window's own DPI, again when the DPI changes;
//                           controls in frames at any depth lie on the window at the frame's
//                           offset, so that their messages come to the window
//   window place, icon      yes
//   colours                 yes: the window's background, each control's text and background
//   contrast rule           yes: a disabled text box's text, drawn here, as the EDIT control
//                           would draw it in the system's grey whatever the window says
//   fonts                   yes: the layout's, else Tahoma 6.5 points; a face the system lacks
//                           is drawn in Tahoma at the layout's size (font_choice.h)
//   text-box alignment      yes: ES_LEFT, ES_RIGHT, ES_CENTER
//   label alignment         yes: SS_LEFT, SS_RIGHT, SS_CENTER
//   word wrap               partly: a label aligned left wraps or not (SS_LEFTNOWORDWRAP); one
//                           aligned right or centred always wraps, as STATIC has no other way
//   accessible names        partly: a caption is its control's name, as the core's rule has it;
//                           a text box's name from the layout is not given, since the system
//                           names an EDIT by the label before it in the window order, which the
//                           stacking fixes otherwise, and Wine 8 answers the annotation that
//                           would name it (IAccPropServices::SetHwndPropStr) with E_NOTIMPL
//   pointer images          yes: per control, from a resource or drawn from the layout
//   stacking                yes: the core's order as the order of the children
//   menus with check marks  yes: a mark only beside a checked item
//   access keys             yes: the core's, with Alt only; a menu title's through SC_KEYMENU
//   Tab places, arrow grid  yes: the core's, from the message loop
//   Enter                   yes: the core's; nothing is a default button
//   focus                   yes: kept by the core, which the window tells of every move that the
//                           system makes by itself (the control a key comes to, BN_SETFOCUS and
//                           EN_SETFOCUS); the core's when a control is disabled and when the
//                           window is active again; a text box's text selected as the core says
//   read-out                yes: EVENT_OBJECT_VALUECHANGE for each answer, even a repeated one
//   state colours           partly: a disabled text box's text from the core's table; menus and
//                           selected text keep the system's highlight, which a program cannot
//                           set for its own windows alone
//   title-only tool frame   yes: WS_CAPTION without a system menu, WS_EX_TOOLWINDOW
//   owner                   yes: an owned window stays above its owner and out of the task bar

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
