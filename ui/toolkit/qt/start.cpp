#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ui/toolkit/project.h"
#include "ui/toolkit/qt/deferred_icon_style.h"
#include "ui/toolkit/qt/platform_choice.h"
#include "ui/toolkit/qt/session.h"

namespace sumora::toolkit {
namespace {

constexpr const char* kNeedsDisplay =
    "Sumora needs a graphical display: start it from a desktop session, set DISPLAY to a "
    "running X server, or run it under a virtual one with: xvfb-run scripts/run.sh\n";

// Messages that Qt prints while it connects to the display are held back: if the connection
// fails, the user sees the one line above instead of Qt's report and abort.
std::vector<std::pair<QtMsgType, QString>>& heldMessages() {
    static std::vector<std::pair<QtMsgType, QString>> messages;
    return messages;
}

void holdMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(kNeedsDisplay, stderr);
        std::_Exit(1);
    }
    heldMessages().emplace_back(type, message);
}

}  // namespace

void start(const ProjectDescription& project, int argc, char** argv) {
    const qt::DisplayEnvironment environment = qt::displayEnvironment();
    if (!environment.x11 && !environment.wayland && !environment.platformChosen) {
        std::fputs(kNeedsDisplay, stderr);
        std::exit(1);
    }
    std::vector<std::string> arguments =
        qt::qtArguments(argc, argv, qt::platformChoice(environment));
    // As a C main() receives them, pointers to the texts and then a null pointer; QApplication
    // keeps them, and they outlive it.
    std::vector<char*> pointers(arguments.size() + 1, nullptr);
    std::transform(arguments.begin(), arguments.end(), pointers.begin(),
                   [](std::string& argument) { return argument.data(); });
    int count = static_cast<int>(arguments.size());
    int status = 0;
    {
        // Reading the font configuration is the largest single cost of the first window: Qt
        // does it when the first control lays out its text. Read here on a second thread, it
        // overlaps Qt's loading of its plugins and its connection to the display, and Qt then
        // finds the configuration loaded. Joined before any window is built, so it is never
        // read twice.
        std::jthread fontConfiguration([] { FcInit(); });
        const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
        QApplication application(count, pointers.data());
        qInstallMessageHandler(previous);
        for (const auto& [type, message] : heldMessages()) {
            qt_message_output(type, QMessageLogContext(), message);
        }
        heldMessages().clear();
        QApplication::setApplicationName(QString::fromStdString(project.title));
        QApplication::setStyle(new qt::DeferredIconStyle);
        fontConfiguration.join();

        qt::Session session(project);
        session.openStartupForm();
        status = session.run();
    }
    std::exit(status);
}

}  // namespace sumora::toolkit
