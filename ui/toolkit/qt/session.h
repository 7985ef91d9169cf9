#pragma once

// A run of the program on Qt: the backend of the toolkit core's form registry. start() drives one
// session; the tests drive their own in-process.

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "ui/toolkit/form_registry.h"
#include "ui/toolkit/qt/fonts.h"

class QWidget;

namespace sumora::toolkit::qt {

class FormWindow;

using ShellOpener = std::function<void(const ShellOpenRequest&)>;

// Hands the request's file (an address) to the desktop's URL handler without waiting for it.
void openWithDesktop(const ShellOpenRequest& request);

class Session final : private Backend {
  public:
    // A QApplication must exist for the whole session. Sets the application's default font.
    explicit Session(ProjectDescription project);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    Session(Session&&) = delete;
    Session& operator=(Session&&) = delete;
    ~Session() override;

    void openStartupForm() { registry_.openStartupForm(); }
    // Runs the event loop until the program ends; returns the process's exit status.
    [[nodiscard]] int run() const;
    [[nodiscard]] bool ended() const { return registry_.ended(); }
    void setFormVisible(std::string_view form, bool visible) {
        registry_.setFormVisible(form, visible);
    }

    // Each nullptr while the form is not built.
    [[nodiscard]] QWidget* widget(std::string_view form) const;
    [[nodiscard]] FormWindow* window(std::string_view form) const;
    [[nodiscard]] Form* form(std::string_view form) const { return registry_.form(form); }
    void setShellOpener(ShellOpener opener) { opener_ = std::move(opener); }

  private:
    [[nodiscard]] std::unique_ptr<Window> buildWindow(const WindowSpec& layout,
                                                      WindowEvents& events,
                                                      const Window* owner) override;
    void activate(Window& window) override;
    void quit() override;
    void shellOpen(const ShellOpenRequest& request) override;

    FontCache fonts_ = fontCache();
    ShellOpener opener_ = openWithDesktop;
    // Last, so that the windows go before the fonts they use.
    FormRegistry registry_;
};

}  // namespace sumora::toolkit::qt
