// The entry point hands the project description to the toolkit and does nothing else.
#include "app/project/project_description.h"
#include "ui/toolkit/project.h"

int main(int argc, char** argv) {
    sumora::toolkit::start(sumora::app::projectDescription(), argc, argv);
}
