#include "app/project/project_description.h"

#include <string>

#include "ui/about_window/frm_about.h"
#include "ui/main_window/frm_sumora.h"

namespace sumora::app {

toolkit::ProjectDescription projectDescription() {
    return {
        .title = "Sumora",
        .executableName = "Sumora",
        .projectName = "Project1",
        .language = 0x0409,  // English (United States)
        // frmSumora first, then frmAbout; only the start-up window is built at start.
        .forms = {main_window::formEntry(), about_window::formEntry()},
        .startupForm = std::string(main_window::kFormName),
    };
}

}  // namespace sumora::app
