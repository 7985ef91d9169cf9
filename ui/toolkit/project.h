#pragma once

// The project description that the entry point hands to the toolkit's start routine.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/window.h"

namespace sumora::toolkit {

using FormFactory = std::function<std::unique_ptr<Form>(Application&)>;

struct FormEntry {
    std::string name;
    FormFactory make;
};

struct ProjectDescription {
    std::string title;
    std::string executableName;
    std::string projectName;
    std::uint16_t language = 0;
    std::vector<FormEntry> forms;  // in the project's order
    std::string startupForm;
};

// Builds the start-up window, runs its Load handler, shows it and delivers events until the
// program ends; then ends the process. Implemented by the backend that is linked in.
[[noreturn]] void start(const ProjectDescription& project, int argc, char** argv);

}  // namespace sumora::toolkit
