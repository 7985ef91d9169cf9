#pragma once

// The About window's handlers: "&Ok!" hides the window, the link label asks the desktop shell
// to open the maker's web site. The form keeps no state and never touches the main window.

#include "ui/about_window/about_window_layout.h"
#include "ui/toolkit/project.h"
#include "ui/toolkit/window.h"

namespace sumora::about_window {

class FrmAbout final : public toolkit::Form {
  public:
    explicit FrmAbout(toolkit::Application& application);

    [[nodiscard]] const toolkit::WindowSpec& layout() const override { return layout_; }
    void bind(toolkit::Window& window) override { window_ = &window; }
    void click(toolkit::ControlId control) override;

  private:
    toolkit::Application& application_;
    const toolkit::WindowSpec layout_;
    const toolkit::ControlId okButton_;
    const toolkit::ControlId link_;
    toolkit::Window* window_ = nullptr;
};

// frmAbout's entry in the project description.
toolkit::FormEntry formEntry();

}  // namespace sumora::about_window
