// A small program for the end-to-end harness's own tests: a window with each kind of control,
// a menu and a second, title-only window, built through the toolkit like the real windows.
#include <memory>

#include "ui/toolkit/project.h"

namespace {

using namespace sumora::toolkit;

constexpr Colour kBrown = 0x00404080;
constexpr Colour kWhite = 0x00FFFFFF;

// Sizes and positions share one unit. Each rect is left, top, width, height: cmdWrite starts at
// 1800 and is 975 wide, so it ends at 2775, inside the client width of 3000.
WindowSpec mainLayout() {
    WindowSpec spec;
    spec.name = "frmDemo";
    spec.title = "Harness Demo";
    spec.clientWidth = 3000;
    spec.clientHeight = 1500;
    spec.left = 1500;
    spec.top = 1500;
    spec.background = kBrown;
    spec.menu = {
        {MenuEntryKind::Title, "mnuFile", "&File", false},
        {MenuEntryKind::Item, "mnuTool", "&Tool Window", false},
        {MenuEntryKind::Separator, "mnuSep", "-", false},
        {MenuEntryKind::Item, "mnuExit", "E&xit", false},
    };
    ControlSpec label;
    label.kind = ControlKind::Label;
    label.name = "lblDemo";
    label.caption = "MMMMMMMM";
    label.rect = {120, 120, 1800, 255};
    label.background = kBrown;
    label.foreground = kWhite;
    // The label is first in the control list but takes the last tab place, after the text box (0)
    // and the two buttons (1 and 2).
    label.tabPlace = 3;
    ControlSpec text;
    text.kind = ControlKind::TextBox;
    text.name = "txtDemo";
    text.rect = {120, 600, 1500, 285};
    text.tabPlace = 0;
    text.accessibleName = "Demo text";
    ControlSpec write;
    write.kind = ControlKind::CommandButton;
    write.name = "cmdWrite";
    write.caption = "&Write";
    write.rect = {1800, 480, 975, 375};
    write.tabPlace = 1;
    // Copying carries over the button kind. A field set on cmdWrite above this line also reaches
    // cmdClose unless it is set again below.
    ControlSpec close = write;
    close.name = "cmdClose";
    close.caption = "&Close";
    close.rect = {1800, 960, 975, 375};
    close.tabPlace = 2;
    spec.controls = {label, text, write, close};
    return spec;
}

WindowSpec toolLayout() {
    WindowSpec spec;
    spec.name = "frmTool";
    spec.title = "Harness Tool";
    spec.clientWidth = 1500;
    spec.clientHeight = 750;
    // The main window starts at 1500 with a client width of 3000, so its client area ends near
    // 4500 and the two windows stand side by side.
    spec.left = 6000;
    spec.top = 1500;
    spec.background = kBrown;
    spec.frame = WindowFrame::TitleOnlyTool;
    ControlSpec ok;
    ok.kind = ControlKind::CommandButton;
    ok.name = "cmdOk";
    ok.caption = "&Ok";
    ok.rect = {240, 240, 975, 375};
    spec.controls = {ok};
    return spec;
}

// Reacts to clicks and menu choices by looking up names in its own layout, so a control renamed in
// mainLayout must be renamed here too. Clicks on the label or the text box match neither branch
// and do nothing.
class DemoForm final : public Form {
  public:
    explicit DemoForm(Application& app) : app_(app) {}
    [[nodiscard]] const WindowSpec& layout() const override { return spec_; }
    // Keeps only the address. A click on cmdWrite dereferences it, so bind must come before the
    // first such click.
    void bind(Window& window) override { window_ = &window; }
    void click(ControlId control) override {
        if (control == controlId(spec_, "cmdWrite")) {
            window_->setText(controlId(spec_, "txtDemo"), "written");
        } else if (control == controlId(spec_, "cmdClose")) {
            app_.end();
        }
    }
    void menuClick(MenuId item) override {
        if (item == menuId(spec_, "mnuTool")) {
            // The form is named by text, which must equal its key in the project's form list in
            // main.
            app_.setFormVisible("frmTool", true);
        } else if (item == menuId(spec_, "mnuExit")) {
            app_.end();
        }
    }

  private:
    Application& app_;
    // A member rather than a temporary, because layout() hands out a reference to it.
    const WindowSpec spec_ = mainLayout();
    Window* window_ = nullptr;
};

// Hides its window on any click without checking which control it was, which is enough while cmdOk
// is its only control. It needs no Window pointer, since it acts through the application.
class ToolForm final : public Form {
  public:
    explicit ToolForm(Application& app) : app_(app) {}
    [[nodiscard]] const WindowSpec& layout() const override { return spec_; }
    void bind(Window& /*window*/) override {}
    void click(ControlId /*control*/) override { app_.setFormVisible("frmTool", false); }

  private:
    Application& app_;
    const WindowSpec spec_ = toolLayout();
};

}  // namespace

int main(int argc, char** argv) {
    ProjectDescription project;
    project.title = "HarnessDemo";
    // Each key repeats the name in that form's layout, and each factory passes on the application
    // that the form keeps by reference.
    project.forms = {
        {"frmDemo", [](Application& app) { return std::make_unique<DemoForm>(app); }},
        {"frmTool", [](Application& app) { return std::make_unique<ToolForm>(app); }},
    };
    project.startupForm = "frmDemo";
    start(project, argc, argv);
}
