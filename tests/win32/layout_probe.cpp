// A program that shows the window of layout_probe_window.h until it is ended, for the Wine
// test of where the Windows backend places and how it aligns what that window holds.
#include <memory>

#include "tests/win32/layout_probe_window.h"
#include "ui/toolkit/project.h"

namespace {

using namespace sumora::toolkit;

class ProbeForm final : public Form {
  public:
    [[nodiscard]] const WindowSpec& layout() const override { return layout_; }
    void bind(Window& /*window*/) override {}

  private:
    WindowSpec layout_ = sumora::tests::layoutProbeWindow();
};

}  // namespace

int main(int argc, char** argv) {
    ProjectDescription project;
    project.title = sumora::tests::kProbeTitle;
    project.forms = {{"frmProbe", [](Application& /*app*/) -> std::unique_ptr<Form> {
                          return std::make_unique<ProbeForm>();
                      }}};
    project.startupForm = "frmProbe";
    start(project, argc, argv);
}
