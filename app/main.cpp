// The entry point hands the project description to the toolkit and does nothing else.
#include "ui/about_window/frm_about.h"
#include "ui/main_window/frm_sumora.h"
#include "ui/toolkit/project.h"

int main(int argc, char** argv) {
    using namespace sumora;
    const toolkit::ProjectDescription project{
        .title = "Sumora",
        .executableName = "Sumora",
        .projectName = "Project1",
        .language = 0x0409,  // English (United States)
        .forms = {main_window::formEntry(), about_window::formEntry()},
        .startupForm = std::string(main_window::kFormName),
    };
    toolkit::start(project, argc, argv);
}
