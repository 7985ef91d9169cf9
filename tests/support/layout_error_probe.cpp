// A program whose one window cannot be built, for the tests of how a backend reports a failure it
// cannot go on from (the Windows program with a message, the web page where the build has no
// exceptions): the layout's stacking pairs form a cycle.
#include <memory>

#include "ui/toolkit/project.h"

namespace {

using namespace sumora::toolkit;

class BrokenForm final : public Form {
  public:
    BrokenForm() {
        layout_.name = "frmBroken";
        layout_.title = "Broken";
        layout_.clientWidth = 1500;
        layout_.clientHeight = 1500;
        layout_.controls = {
            {.kind = ControlKind::Label, .name = "lblA", .caption = "A", .tabPlace = 0},
            {.kind = ControlKind::Label, .name = "lblB", .caption = "B", .tabPlace = 1}};
        layout_.stacking = {{.front = "lblA", .behind = "lblB"},
                            {.front = "lblB", .behind = "lblA"}};
    }
    [[nodiscard]] const WindowSpec& layout() const override { return layout_; }
    void bind(Window& /*window*/) override {}

  private:
    WindowSpec layout_;
};

}  // namespace

int main(int argc, char** argv) {
    ProjectDescription project;
    project.title = "Broken";
    project.forms = {{"frmBroken", [](Application& /*app*/) -> std::unique_ptr<Form> {
                          return std::make_unique<BrokenForm>();
                      }}};
    project.startupForm = "frmBroken";
    start(project, argc, argv);
}
