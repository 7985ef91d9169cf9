// The Windows start routine: the Windows side of the toolkit core's form registry, and the
// message loop, which hands each key message of a window to the core before the dialog manager.

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <cstdlib>
#include <exception>
#include <memory>

#include "ui/toolkit/form_registry.h"
#include "ui/toolkit/project.h"
#include "ui/toolkit/win32/failure.h"
#include "ui/toolkit/win32/form_window.h"

namespace sumora::toolkit {

namespace {

using win32::FormWindow;

class Win32Backend final : public Backend {
  public:
    std::unique_ptr<Window> buildWindow(const WindowSpec& layout, WindowEvents& events,
                                        const Window* owner) override {
        const HWND ownerHandle =
            owner == nullptr ? nullptr : reinterpret_cast<HWND>(owner->nativeHandle());
        return std::make_unique<FormWindow>(layout, ownerHandle, events);
    }

    void activate(Window& window) override {
        // The previous active window, or none: either way this one is active now.
        static_cast<void>(SetActiveWindow(reinterpret_cast<HWND>(window.nativeHandle())));
    }

    void quit() override { PostQuitMessage(0); }

    void shellOpen(const ShellOpenRequest& request) override {
        // The outcome is not the program's business.
        static_cast<void>(ShellExecuteA(
            reinterpret_cast<HWND>(request.owner), request.operation.c_str(), request.file.c_str(),
            request.parameters.c_str(), request.directory.c_str(), request.showCommand));
    }
};

// A message for one of the program's windows: a key stroke that the core takes goes no further;
// the dialog manager gives the controls the rest of their keys.
bool handled(const MSG& message) {
    FormWindow* window = FormWindow::fromHandle(GetAncestor(message.hwnd, GA_ROOT));
    if (window == nullptr) {
        return false;
    }
    // While the system's own menus have the keyboard (the menu bar or the system menu, entered by
    // Alt or its keys), its keys are theirs, not the window's.
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (GetGUIThreadInfo(GetCurrentThreadId(), &thread) != FALSE &&
        (thread.flags & GUI_INMENUMODE) != 0) {
        return false;
    }
    if (window->keyMessage(message)) {
        return true;
    }
    MSG copy = message;
    return IsDialogMessageW(window->handle(), &copy) != FALSE;
}

// Delivers messages until the registry quits; returns the exit status it was given.
int run() {
    MSG message{};
    while (true) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            return static_cast<int>(message.wParam);
        }
        if (got == -1) {
            win32::failWithLastError("could not read the message queue");
        }
        if (!handled(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

}  // namespace

void start(const ProjectDescription& project, int /*argc*/, char** /*argv*/) {
    int status = 0;
    try {
        const INITCOMMONCONTROLSEX controls{.dwSize = sizeof(INITCOMMONCONTROLSEX),
                                            .dwICC = ICC_STANDARD_CLASSES};
        win32::orFail(InitCommonControlsEx(&controls), "could not load the common controls");
        FormWindow::registerClass();
        Win32Backend backend;
        FormRegistry registry(project, backend);
        registry.openStartupForm();
        status = run();
    } catch (const std::exception& error) {
        // A layout that fails the core's checks, a form that does not exist.
        win32::fail(error.what(), 0);
    }
    std::exit(status);
}

}  // namespace sumora::toolkit
