/*
 * Picks Qt's platform from the environment and builds the argument list that carries the choice.
 * The environment is read first into plain flags, platformChoice decides from those flags alone,
 * and QtArguments inserts the result into a copy of the command line.
 */
#include "ui/toolkit/qt/platform_choice.h"

#include <cstddef>
#include <cstdlib>
#include <span>

namespace sumora::toolkit::qt {
namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable set to an empty text counts as unset.
    return value != nullptr && *value != '\0';
}

std::vector<std::string> withPlatform(int argc, char** argv,
                                      const std::optional<std::string>& platform) {
    std::vector<std::string> arguments;
    for (const char* argument : std::span(argv, static_cast<std::size_t>(argc))) {
        arguments.emplace_back(argument);
        // True only just after the program's name is copied: "app -v" with "xcb" becomes "app
        // -platform xcb -v".
        if (arguments.size() == 1 && platform) {
            arguments.emplace_back("-platform");
            arguments.push_back(*platform);
        }
    }
    return arguments;
}

// Pointers to the texts, then a null pointer, as a C main() receives them.
std::vector<char*> pointersTo(std::vector<std::string>& arguments) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

DisplayEnvironment displayEnvironment() {
    return {.x11 = isSet("DISPLAY"),
            .wayland = isSet("WAYLAND_DISPLAY"),
            .platformChosen = isSet("QT_QPA_PLATFORM")};
}

std::optional<std::string> platformChoice(const DisplayEnvironment& environment) {
    if (environment.platformChosen) {
        return std::nullopt;
    }
    if (environment.x11) {
        return environment.wayland ? "xcb;wayland" : "xcb";
    }
    if (environment.wayland) {
        return "wayland";
    }
    return std::nullopt;
}

// Members initialise in declaration order, so the pointers are taken once storage_ is complete;
// growing it later could leave them dangling. The count leaves out the closing null pointer.
QtArguments::QtArguments(int argc, char** argv, const std::optional<std::string>& platform)
    : storage_(withPlatform(argc, argv, platform)),
      pointers_(pointersTo(storage_)),
      count_(static_cast<int>(storage_.size())) {}

}  // namespace sumora::toolkit::qt
