// The Windows start routine: the Windows side of the toolkit core's form registry, and the
// message loop, which hands each window's key messages to the window before the dialog manager.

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
    // Every window after the first is owned by the first: above it, and not in the task bar.
    std::unique_ptr<Window> buildWindow(const WindowSpec& layout, WindowEvents& events) override {
        auto window = std::make_unique<FormWindow>(layout, first_, events);
        if (first_ == nullptr) {
            first_ = window->handle();
        }
        return window;
    }

    void quit() override { PostQuitMessage(0); }

    void shellOpen(const ShellOpenRequest& request) override {
        // The outcome is not the program's business.
        static_cast<void>(ShellExecuteA(
            reinterpret_cast<HWND>(request.owner), request.operation.c_str(), request.file.c_str(),
            request.parameters.c_str(), request.directory.c_str(), request.showCommand));
    }

    // Delivers messages until quit(); returns the exit status it was given.
    static int run() {
        MSG message{};
        while (true) {
            const BOOL got = GetMessageW(&message, nullptr, 0, 0);
            if (got == 0) {
                return static_cast<int>(message.wParam);
            }
            if (got == -1) {
                win32::failWithLastError("could not read the message queue");
            }
            if (handledKey(message)) {
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

  private:
    // A message for one of the program's windows goes to that window first, then to the dialog
    // manager, which presses the focused button on Enter and gives the controls their own keys.
    static bool handledKey(const MSG& message) {
        FormWindow* window = message.hwnd == nullptr
                                 ? nullptr
                                 : FormWindow::fromHandle(GetAncestor(message.hwnd, GA_ROOT));
        if (window == nullptr) {
            return false;
        }
        if (window->keyMessage(message)) {
            return true;
        }
        MSG copy = message;
        return IsDialogMessageW(window->handle(), &copy) != FALSE;
    }

    HWND first_ = nullptr;
};

}  // namespace

void start(const ProjectDescription& project, int /*argc*/, char** /*argv*/) {
    int status = 0;
    try {
        INITCOMMONCONTROLSEX controls{};
        controls.dwSize = sizeof controls;
        controls.dwICC = ICC_STANDARD_CLASSES;
        if (InitCommonControlsEx(&controls) == FALSE) {
            win32::failWithLastError("could not load the common controls");
        }
        FormWindow::registerClass();
        Win32Backend backend;
        FormRegistry registry(project, backend);
        registry.openStartupForm();
        status = Win32Backend::run();
    } catch (const std::exception& error) {
        // A layout that cannot be built, a form that does not exist.
        win32::fail(error.what(), 0);
    }
    std::exit(status);
}

}  // namespace sumora::toolkit
