// The window system that the program asks Qt for, from the session's displays. (That Qt then
// shows the window there is seen end to end, against a real Wayland compositor.)
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ui/toolkit/qt/platform_choice.h"

namespace sumora::toolkit::qt {
namespace {

TEST(PlatformChoice, X11WhereThereIsAnXServerAndTheUsersChoiceAlways) {
    struct Case {
        DisplayEnvironment environment;
        std::optional<std::string> platform;
    };
    for (const Case& c : std::array<Case, 7>{{
             {{.x11 = true, .wayland = true}, "xcb;wayland"},  // XWayland; Wayland if X fails
             {{.x11 = true}, "xcb"},
             {{.wayland = true}, "wayland"},
             {{.x11 = true, .wayland = true, .platformChosen = true}, std::nullopt},
             {{.x11 = true, .platformChosen = true}, std::nullopt},
             {{.platformChosen = true}, std::nullopt},
             {{}, std::nullopt},
         }}) {
        EXPECT_EQ(platformChoice(c.environment), c.platform)
            << "x11 " << c.environment.x11 << ", wayland " << c.environment.wayland << ", chosen "
            << c.environment.platformChosen;
    }
}

TEST(PlatformChoice, GoesAfterTheProgramsNameSoThatTheUsersOwnArgumentWins) {
    std::string program = "Sumora";
    std::string platform = "-platform";
    std::string offscreen = "offscreen";
    std::array<char*, 4> argv = {program.data(), platform.data(), offscreen.data(), nullptr};

    EXPECT_EQ(qtArguments(3, argv.data(), "xcb"),
              (std::vector<std::string>{"Sumora", "-platform", "xcb", "-platform", "offscreen"}));
    EXPECT_EQ(qtArguments(1, argv.data(), std::nullopt), (std::vector<std::string>{"Sumora"}));
    EXPECT_TRUE(qtArguments(0, argv.data(), "xcb").empty());
}

}  // namespace
}  // namespace sumora::toolkit::qt
