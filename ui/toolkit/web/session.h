#pragma once

// A run of the program in the page: the page's side of the core's form registry, which builds
// the forms' windows as elements of the page, ends the program and opens addresses. start()
// makes one and hands it to the page, which calls it through the exports from then on.

#include <memory>

#include "ui/toolkit/form_registry.h"
#include "ui/toolkit/project.h"
#include "ui/toolkit/web/form_window.h"

namespace sumora::toolkit::web {

class Session final : private Backend {
  public:
    // Hands the page the standard colours.
    explicit Session(ProjectDescription project);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    Session(Session&&) = delete;
    Session& operator=(Session&&) = delete;
    ~Session() override;

    void openStartupForm() { registry_.openStartupForm(); }
    [[nodiscard]] bool ended() const { return registry_.ended(); }
    // The window that the page numbers so. A number that the session never gave is a programming
    // error of the page.
    [[nodiscard]] FormWindow& window(int number) const;

  private:
    [[nodiscard]] std::unique_ptr<Window> buildWindow(const WindowSpec& layout,
                                                      WindowEvents& events,
                                                      const Window* owner) override;
    void activate(Window& window) override;
    void quit() override;
    void shellOpen(const ShellOpenRequest& request) override;

    // In the order built; the registry owns them and takes them down before this list goes.
    std::vector<FormWindow*> windows_;
    FormRegistry registry_;
};

}  // namespace sumora::toolkit::web
