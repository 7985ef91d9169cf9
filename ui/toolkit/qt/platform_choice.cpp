#include "ui/toolkit/qt/platform_choice.h"

#include <cstddef>
#include <cstdlib>
#include <span>

namespace sumora::toolkit::qt {
namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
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

QtArguments::QtArguments(int argc, char** argv, const std::optional<std::string>& platform) {
    const std::span<char*> given(argv, static_cast<std::size_t>(argc));
    storage_.assign(given.begin(), given.end());
    if (platform && !storage_.empty()) {
        storage_.insert(storage_.begin() + 1, {"-platform", *platform});
    }
    // Pointers to the texts, then a null pointer, as a C main() receives them.
    for (std::string& argument : storage_) {
        pointers_.push_back(argument.data());
    }
    pointers_.push_back(nullptr);
    count_ = static_cast<int>(storage_.size());
}

}  // namespace sumora::toolkit::qt
