#pragma once

// The forms of one run of the program and the lifecycle of their windows, decided here for every
// backend: a form is built the first time it is shown, its Load runs before its window is first
// shown, hiding and showing again reuse the same window, a window that hides gives the start-up
// window back its activation, and the end operation, or closing the start-up window, ends
// everything exactly once, whatever state the other windows are in.

#include <memory>
#include <string_view>
#include <vector>

#include "ui/toolkit/project.h"
#include "ui/toolkit/window.h"

namespace sumora::toolkit {

// What the registry needs from the platform.
class Backend {
  public:
    Backend() = default;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
    Backend(Backend&&) = delete;
    Backend& operator=(Backend&&) = delete;
    virtual ~Backend() = default;

    // Builds a window from its layout, hidden; it reports to `events`, which outlives it. An
    // owned window stays in front of its `owner` and out of the task bar; the start-up window
    // has none and owns every other. A layout that fails checkLayout throws
    // std::invalid_argument.
    [[nodiscard]] virtual std::unique_ptr<Window> buildWindow(const WindowSpec& layout,
                                                              WindowEvents& events,
                                                              const Window* owner) = 0;
    // Makes the window the active one, its focus restored (BuiltWindow::activated).
    virtual void activate(Window& window) = 0;
    // Leaves the event loop; asked once, when the program ends.
    virtual void quit() = 0;
    virtual void shellOpen(const ShellOpenRequest& request) = 0;
};

class FormRegistry final : public Application {
  public:
    // Throws std::invalid_argument unless the form names are unique and name the start-up form.
    FormRegistry(ProjectDescription project, Backend& backend);
    FormRegistry(const FormRegistry&) = delete;
    FormRegistry& operator=(const FormRegistry&) = delete;
    FormRegistry(FormRegistry&&) = delete;
    FormRegistry& operator=(FormRegistry&&) = delete;
    // The forms built last go first, each form before its window.
    ~FormRegistry() override;

    // Builds the start-up form, delivers its Load and shows its window.
    void openStartupForm();
    [[nodiscard]] bool ended() const { return ended_; }
    // nullptr while the form is not built.
    [[nodiscard]] Window* window(std::string_view form) const;
    [[nodiscard]] Form* form(std::string_view form) const;

    // Throws std::out_of_range for a form that the project does not have.
    void setFormVisible(std::string_view form, bool visible) override;
    void end() override;
    void shellOpen(const ShellOpenRequest& request) override;

  private:
    class Built;
    [[nodiscard]] Built* find(std::string_view form) const;
    Built& build(const FormEntry& entry);
    void closeRequested(Built& built);
    void hide(Built& built);

    ProjectDescription project_;
    Backend& backend_;
    std::vector<std::unique_ptr<Built>> built_;
    bool ended_ = false;
};

}  // namespace sumora::toolkit
