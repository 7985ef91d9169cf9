#include "ui/toolkit/qt/session.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "ui/toolkit/qt/form_window.h"

namespace sumora::toolkit::qt {

void openWithDesktop(const ShellOpenRequest& request) {
    // The outcome is not needed: a missing browser or a refused address changes nothing.
    static_cast<void>(QDesktopServices::openUrl(QUrl(QString::fromStdString(request.file))));
}

// A built form; the window is declared first so that it is destroyed after the form.
struct Session::Built {
    std::string name;
    std::unique_ptr<FormWindow> window;
    std::unique_ptr<Form> form;
};

Session::Session(ProjectDescription project) : project_(std::move(project)) {
    QApplication::setFont(defaultFont());
    QApplication::setQuitOnLastWindowClosed(false);
}

Session::~Session() = default;

Session::Built* Session::find(std::string_view form) const {
    const auto found = std::find_if(built_.begin(), built_.end(),
                                    [form](const auto& built) { return built->name == form; });
    return found == built_.end() ? nullptr : found->get();
}

Session::Built& Session::build(std::string_view form) {
    if (Built* existing = find(form)) {
        return *existing;
    }
    const auto entry = std::find_if(project_.forms.begin(), project_.forms.end(),
                                    [form](const FormEntry& e) { return e.name == form; });
    if (entry == project_.forms.end()) {
        throw std::out_of_range("no form named " + std::string(form));
    }
    auto built = std::make_unique<Built>();
    built->name = entry->name;
    built->form = entry->make(*this);
    Form* handlers = built->form.get();
    const bool startup = entry->name == project_.startupForm;
    WindowEvents events;
    events.click = [this, handlers](ControlId id) {
        if (!ended_) {
            handlers->click(id);
        }
    };
    events.menuClick = [this, handlers](MenuId id) {
        if (!ended_) {
            handlers->menuClick(id);
        }
    };
    // Closing the start-up window ends the program; any other window is only hidden and comes
    // back as it was.
    events.closeRequested = [this, startup] {
        if (startup) {
            end();
        }
    };
    built->window = std::make_unique<FormWindow>(handlers->layout(), fonts_, std::move(events));
    handlers->bind(*built->window);
    built_.push_back(std::move(built));
    Built& result = *built_.back();
    handlers->load();
    return result;
}

void Session::openStartupForm() {
    setFormVisible(project_.startupForm, true);
}

int Session::run() const {
    if (!ended_) {
        QApplication::exec();
    }
    return 0;
}

QWidget* Session::widget(std::string_view form) const {
    const Built* built = find(form);
    return built == nullptr ? nullptr : built->window->widget();
}

FormWindow* Session::window(std::string_view form) const {
    const Built* built = find(form);
    return built == nullptr ? nullptr : built->window.get();
}

Form* Session::form(std::string_view form) const {
    const Built* built = find(form);
    return built == nullptr ? nullptr : built->form.get();
}

void Session::setFormVisible(std::string_view form, bool visible) {
    if (ended_) {
        return;
    }
    if (!visible) {
        if (const Built* built = find(form)) {
            built->window->setVisible(false);
        }
        return;
    }
    Built& built = build(form);
    if (!ended_) {
        built.window->setVisible(true);
    }
}

void Session::end() {
    if (ended_) {
        return;
    }
    ended_ = true;
    // Hidden, not destroyed: end() may be called from inside a handler of one of these windows.
    for (const auto& built : built_) {
        built->window->setVisible(false);
    }
    QCoreApplication::exit(0);
}

void Session::shellOpen(const ShellOpenRequest& request) {
    if (opener_) {
        opener_(request);
    }
}

}  // namespace sumora::toolkit::qt
