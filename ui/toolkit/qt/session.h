#pragma once

// A run of the program on Qt: the Qt side of the toolkit core's form registry, which builds the
// forms' windows, leaves the event loop and hands requests to the desktop. start() drives one
// Session; tests drive their own in-process.

#include <functional>
#include <memory>
#include <string_view>

#include "ui/toolkit/form_registry.h"
#include "ui/toolkit/project.h"
#include "ui/toolkit/qt/fonts.h"

class QWidget;

namespace sumora::toolkit::qt {

class FormWindow;

using ShellOpener = std::function<void(const ShellOpenRequest&)>;

// Hands the request's file (an address) to the desktop's URL handler without waiting for it.
void openWithDesktop(const ShellOpenRequest& request);

class Session final : private Backend {
  public:
    // A QApplication must exist for the whole life of the session. Sets the application's
    // default font.
    explicit Session(ProjectDescription project);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    Session(Session&&) = delete;
    Session& operator=(Session&&) = delete;
    ~Session() override;

    // The handlers' Application: the toolkit core's registry of the project's forms.
    [[nodiscard]] Application& application() { return registry_; }

    // Builds the start-up form's window, binds the form, delivers Load and shows the window.
    void openStartupForm() { registry_.openStartupForm(); }
    // Runs the event loop until end(); returns the process's exit status.
    [[nodiscard]] int run() const;

    [[nodiscard]] bool ended() const { return registry_.ended(); }
    // The form's top-level window, or nullptr while the form is not built.
    [[nodiscard]] QWidget* widget(std::string_view form) const;
    [[nodiscard]] FormWindow* window(std::string_view form) const;
    [[nodiscard]] Form* form(std::string_view form) const { return registry_.form(form); }
    void setShellOpener(ShellOpener opener) { opener_ = std::move(opener); }

    void setFormVisible(std::string_view form, bool visible) {
        registry_.setFormVisible(form, visible);
    }
    void end() { registry_.end(); }

  private:
    [[nodiscard]] std::unique_ptr<Window> buildWindow(const WindowSpec& layout,
                                                      WindowEvents& events) override;
    void quit() override;
    void shellOpen(const ShellOpenRequest& request) override;

    FontCache fonts_;
    ShellOpener opener_ = openWithDesktop;
    // Last, so that the windows go before the fonts they use.
    FormRegistry registry_;
};

}  // namespace sumora::toolkit::qt
