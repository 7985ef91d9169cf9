#include "ui/about_window/frm_about.h"

#include <memory>
#include <string>

#include "ui/about_window/about_window_layout.h"
#include "ui/about_window/site_address.h"

namespace sumora::about_window {

namespace {

constexpr int kShowNormal = 1;

}  // namespace

FrmAbout::FrmAbout(toolkit::Application& application)
    : application_(application),
      layout_(aboutLayout()),
      okButton_(toolkit::controlId(layout_, "cmdAboutClose")),
      link_(toolkit::controlId(layout_, "lblURL")) {}

void FrmAbout::click(toolkit::ControlId control) {
    if (control == okButton_) {
        window_->setVisible(false);
    } else if (control == link_) {
        // The address comes from the setting, never from the label's caption; the shell's
        // answer is of no use to the program and is dropped.
        application_.shellOpen({.owner = window_->nativeHandle(),
                                .operation = "Open",
                                .file = std::string(kSiteAddress),
                                .parameters = "",
                                .directory = "C:\\",
                                .showCommand = kShowNormal});
    }
}

toolkit::FormEntry formEntry() {
    return {.name = std::string(kFormName),
            .make = [](toolkit::Application& application) -> std::unique_ptr<toolkit::Form> {
                return std::make_unique<FrmAbout>(application);
            }};
}

}  // namespace sumora::about_window
