/*
 * Connects the toolkit core's form registry to Qt. The registry is handed the session as its
 * backend and calls back to build a window, activate it, open an address or end the program, while
 * the session's owner runs the event loop and looks up built windows by form name. The casts to
 * FormWindow rely on buildWindow() being where the registry's windows come from.
 */
#include "ui/toolkit/qt/session.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#include "ui/toolkit/qt/form_window.h"

namespace sumora::toolkit::qt {

void openWithDesktop(const ShellOpenRequest& request) {
    // The outcome is not needed: a missing browser or a refused address changes nothing.
    static_cast<void>(QDesktopServices::openUrl(QUrl(QString::fromStdString(request.file))));
}

Session::Session(ProjectDescription project) : registry_(std::move(project), *this) {
    QApplication::setFont(defaultFont());
    // Closing or hiding the last window must not end the event loop; quit() does that.
    QApplication::setQuitOnLastWindowClosed(false);
}

Session::~Session() = default;

std::unique_ptr<Window> Session::buildWindow(const WindowSpec& layout, WindowEvents& events,
                                             const Window* owner) {
    // Every window of the session is one of ours.
    return std::make_unique<FormWindow>(layout, fonts_, events,
                                        dynamic_cast<const FormWindow*>(owner));
}

void Session::activate(Window& window) {
    dynamic_cast<FormWindow&>(window).activate();
}

void Session::quit() {
    QCoreApplication::exit(0);
}

void Session::shellOpen(const ShellOpenRequest& request) {
    if (opener_) {
        opener_(request);
    }
}

int Session::run() const {
    // QCoreApplication::exit() has no effect before the loop runs, so a program that ended while
    // its start-up form opened would otherwise wait in exec() for good.
    if (!ended()) {
        QApplication::exec();
    }
    return 0;
}

QWidget* Session::widget(std::string_view form) const {
    const FormWindow* built = window(form);
    return built == nullptr ? nullptr : built->widget();
}

FormWindow* Session::window(std::string_view form) const {
    return dynamic_cast<FormWindow*>(registry_.window(form));
}

}  // namespace sumora::toolkit::qt
