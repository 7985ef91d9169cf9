#pragma once

// Which of Qt's window system platforms the program runs on.

#include <optional>
#include <string>
#include <vector>

namespace sumora::toolkit::qt {

// What the session's environment says about its displays.
struct DisplayEnvironment {
    bool x11 = false;             // DISPLAY is set (on a Wayland desktop, by XWayland)
    bool wayland = false;         // WAYLAND_DISPLAY is set
    bool platformChosen = false;  // the user named a platform in QT_QPA_PLATFORM
};

DisplayEnvironment displayEnvironment();

// The platforms to ask Qt for, in order, as its -platform argument; nothing leaves the choice to
// Qt. A client on Wayland cannot place its windows or keep one off the task bar, so an X server
// comes first wherever there is one; Wayland is the fallback when it cannot be reached. The
// user's own QT_QPA_PLATFORM always wins.
std::optional<std::string> platformChoice(const DisplayEnvironment& environment);

// The command line handed to QApplication: the program's own, with the platform choice after
// the program's name, so that a -platform the user gives comes later and wins.
std::vector<std::string> qtArguments(int argc, char** argv,
                                     const std::optional<std::string>& platform);

}  // namespace sumora::toolkit::qt
