// The Windows start routine: builds the start-up window, runs the message loop with the dialog
// manager for Tab and access keys, builds other windows when they are first shown, and ends
// the process when the program ends.

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/project.h"
#include "ui/toolkit/win32/form_window.h"

namespace sumora::toolkit {

namespace {

using win32::FormEvents;
using win32::FormWindow;

class Win32Application;

// A built form: its window and its handlers. The handlers go first, as the contract has the
// window outlive the form's use of it.
class LiveForm final : public FormEvents {
  public:
    LiveForm(Win32Application& app, const FormEntry& entry, HWND owner);
    LiveForm(const LiveForm&) = delete;
    LiveForm& operator=(const LiveForm&) = delete;
    LiveForm(LiveForm&&) = delete;
    LiveForm& operator=(LiveForm&&) = delete;
    ~LiveForm() { form_.reset(); }

    void controlClicked(ControlId control) override;
    void menuChosen(MenuId item) override;
    void closeRequested() override;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] FormWindow& window() { return *window_; }

  private:
    Win32Application& app_;
    std::string name_;
    std::unique_ptr<FormWindow> window_;
    std::unique_ptr<Form> form_;
};

class Win32Application final : public Application {
  public:
    explicit Win32Application(const ProjectDescription& project) : project_(project) {}

    void setFormVisible(std::string_view form, bool visible) override {
        if (ending_) {
            return;
        }
        LiveForm* live = find(form);
        if (live == nullptr) {
            if (!visible) {
                return;
            }
            live = &build(entry(form));
        }
        live->window().setVisible(visible);
    }

    void end() override {
        if (ending_) {
            return;
        }
        ending_ = true;
        for (const auto& live : forms_) {
            ShowWindow(live->window().handle(), SW_HIDE);
        }
        PostQuitMessage(0);
    }

    void shellOpen(const ShellOpenRequest& request) override {
        // The outcome is not the program's business.
        static_cast<void>(ShellExecuteA(
            reinterpret_cast<HWND>(request.owner), request.operation.c_str(), request.file.c_str(),
            request.parameters.c_str(), request.directory.c_str(), request.showCommand));
    }

    [[nodiscard]] bool ending() const { return ending_; }

    void closeRequested(LiveForm& live) {
        if (live.name() == project_.startupForm) {
            end();
        } else {
            live.window().setVisible(false);
        }
    }

    int run() {
        LiveForm& startup = build(entry(project_.startupForm));
        startup.window().showFirst();

        MSG message{};
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (isDialogMessage(message)) {
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // Later windows first: each form before its window, and owned windows before their
        // owner, which would otherwise take them along.
        while (!forms_.empty()) {
            forms_.pop_back();
        }
        return static_cast<int>(message.wParam);
    }

  private:
    const FormEntry& entry(std::string_view name) const {
        const auto found = std::find_if(project_.forms.begin(), project_.forms.end(),
                                        [name](const FormEntry& e) { return e.name == name; });
        if (found == project_.forms.end()) {
            throw std::out_of_range("no form named " + std::string(name));
        }
        return *found;
    }

    LiveForm* find(std::string_view name) {
        for (const auto& live : forms_) {
            if (live->name() == name) {
                return live.get();
            }
        }
        return nullptr;
    }

    // Every window after the first is owned by the first: above it, and not in the task bar.
    LiveForm& build(const FormEntry& form) {
        const HWND owner = forms_.empty() ? nullptr : forms_.front()->window().handle();
        forms_.push_back(std::make_unique<LiveForm>(*this, form, owner));
        return *forms_.back();
    }

    // Arrow keys in a window's arrow grid move the focus across it; Tab, the other arrow keys
    // and Alt+letter go to the dialog manager of the window they are for.
    bool isDialogMessage(MSG& message) {
        if (message.hwnd == nullptr) {
            return false;
        }
        const HWND root = GetAncestor(message.hwnd, GA_ROOT);
        for (const auto& live : forms_) {
            if (live->window().handle() == root) {
                if (message.message == WM_KEYDOWN &&
                    live->window().arrowKey(message.hwnd, message.wParam)) {
                    return true;
                }
                return IsDialogMessageW(root, &message) != FALSE;
            }
        }
        return false;
    }

    const ProjectDescription& project_;
    std::vector<std::unique_ptr<LiveForm>> forms_;
    bool ending_ = false;
};

LiveForm::LiveForm(Win32Application& app, const FormEntry& entry, HWND owner)
    : app_(app), name_(entry.name), form_(entry.make(app)) {
    window_ = std::make_unique<FormWindow>(form_->layout(), owner, *this);
    form_->bind(*window_);
    form_->load();
}

void LiveForm::controlClicked(ControlId control) {
    if (!app_.ending()) {
        form_->click(control);
    }
}

void LiveForm::menuChosen(MenuId item) {
    if (!app_.ending()) {
        form_->menuClick(item);
    }
}

void LiveForm::closeRequested() {
    app_.closeRequested(*this);
}

}  // namespace

void start(const ProjectDescription& project, int /*argc*/, char** /*argv*/) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);
    FormWindow::registerClass();

    int status = 0;
    {
        Win32Application app(project);
        status = app.run();
    }
    std::exit(status);
}

}  // namespace sumora::toolkit
