#pragma once

// A run of the program on Qt: the project's forms, their windows, and the Application
// operations that handlers use. start() drives one Session; tests drive their own in-process.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/toolkit/project.h"
#include "ui/toolkit/qt/fonts.h"

class QWidget;

namespace sumora::toolkit::qt {

class FormWindow;

using ShellOpener = std::function<void(const ShellOpenRequest&)>;

// Hands the request's file (an address) to the desktop's URL handler without waiting for it.
void openWithDesktop(const ShellOpenRequest& request);

class Session final : public Application {
  public:
    // A QApplication must exist for the whole life of the session. Sets the application's
    // default font.
    explicit Session(ProjectDescription project);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    Session(Session&&) = delete;
    Session& operator=(Session&&) = delete;
    ~Session() override;

    // Builds the start-up form's window, binds the form, delivers Load and shows the window.
    void openStartupForm();
    // Runs the event loop until end(); returns the process's exit status.
    [[nodiscard]] int run() const;

    [[nodiscard]] bool ended() const { return ended_; }
    // The form's top-level window, or nullptr while the form is not built.
    [[nodiscard]] QWidget* widget(std::string_view form) const;
    [[nodiscard]] FormWindow* window(std::string_view form) const;
    [[nodiscard]] Form* form(std::string_view form) const;
    void setShellOpener(ShellOpener opener) { opener_ = std::move(opener); }

    void setFormVisible(std::string_view form, bool visible) override;
    void end() override;
    void shellOpen(const ShellOpenRequest& request) override;

  private:
    struct Built;
    Built& build(std::string_view form);
    [[nodiscard]] Built* find(std::string_view form) const;

    ProjectDescription project_;
    FontCache fonts_;
    ShellOpener opener_ = openWithDesktop;
    std::vector<std::unique_ptr<Built>> built_;
    bool ended_ = false;
};

}  // namespace sumora::toolkit::qt
