/*
 * Reads the display variables of the environment, turns them into a platform list for Qt and puts
 * that list into a copy of the command line.
 */
#include "ui/toolkit/qt/platform_choice.h"

#include <cstddef>
#include <cstdlib>
#include <span>

namespace sumora::toolkit::qt {
namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    return value != nullptr && *value != '\0';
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

std::vector<std::string> qtArguments(int argc, char** argv,
                                     const std::optional<std::string>& platform) {
    const std::span<char*> given(argv, static_cast<std::size_t>(argc));
    std::vector<std::string> arguments(given.begin(), given.end());
    // Without a program name there is no place to insert after, so an empty list stays empty.
    // Example: {"app", "-x"} with "xcb" becomes {"app", "-platform", "xcb", "-x"}.
    if (platform && !arguments.empty()) {
        arguments.insert(arguments.begin() + 1, {"-platform", *platform});
    }
    return arguments;
}

}  // namespace sumora::toolkit::qt
