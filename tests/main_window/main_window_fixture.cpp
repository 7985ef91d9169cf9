/*
 * Opens the program's startup window through a session and gives tests the means to drive and read
 * it. Construction throws unless the window exists and becomes active, so a test body starts with
 * a window that can receive keys. Controls and menu items are looked up by name through the
 * layout's ids, and the typed lookups throw on a widget of the wrong class. Input goes out as
 * QTest events, and results are read back from the widgets' own text.
 */
#include "tests/main_window/main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <stdexcept>

#include "app/project/project_description.h"

namespace sumora::tests {

namespace {

toolkit::qt::FormWindow& openMainWindow(toolkit::qt::Session& session) {
    session.openStartupForm();
    toolkit::qt::FormWindow* window = session.window(main_window::kFormName);
    if (window == nullptr) {
        throw std::logic_error("frmSumora was not built");
    }
    QWidget* top = window->widget();
    top->activateWindow();
    // Without an active window QApplication has no focus widget, and key() would fall back to the
    // top widget instead of a control.
    if (!QTest::qWaitForWindowActive(top)) {
        throw std::runtime_error("frmSumora did not become the active window");
    }
    return *window;
}

}  // namespace

// The members are initialized in the order the header declares them, and each needs the one
// before: the window and form come from the session, the layout from the form. Reordering the
// declarations would break this.
MainWindowTest::MainWindowTest()
    : session_(app::projectDescription()),
      window_(openMainWindow(session_)),
      form_(dynamic_cast<main_window::FrmSumora&>(*session_.form(main_window::kFormName))),
      spec_(form_.layout()) {}

QWidget* MainWindowTest::control(std::string_view name) const {
    return window_.control(toolkit::controlId(spec_, name));
}

QPushButton* MainWindowTest::button(std::string_view name) const {
    // qobject_cast gives null for a null pointer as well as for another class, so both end in the
    // throw.
    auto* widget = qobject_cast<QPushButton*>(control(name));
    if (widget == nullptr) {
        throw std::logic_error(std::string(name) + " is not a push button");
    }
    return widget;
}

QLineEdit* MainWindowTest::edit(std::string_view name) const {
    auto* widget = qobject_cast<QLineEdit*>(control(name));
    if (widget == nullptr) {
        throw std::logic_error(std::string(name) + " is not a line edit");
    }
    return widget;
}

QRadioButton* MainWindowTest::option(std::string_view name) const {
    auto* widget = qobject_cast<QRadioButton*>(control(name));
    if (widget == nullptr) {
        throw std::logic_error(std::string(name) + " is not a radio button");
    }
    return widget;
}

QAction* MainWindowTest::menuItem(std::string_view name) const {
    return window_.action(toolkit::menuId(spec_, name));
}

void MainWindowTest::click(std::string_view name) const {
    QTest::mouseClick(control(name), Qt::LeftButton);
}

// The first key goes to the focused widget, the second straight to the popup it opened. For
// example, Key_M with Key_F sends Alt+M, then F to the open menu, which enables the guess box.
void MainWindowTest::chooseMenu(Qt::Key menu, Qt::Key item) const {
    key(menu, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    if (qobject_cast<QMenu*>(popup) == nullptr) {
        const QWidget* active = QApplication::activeWindow();
        const QWidget* focus = QApplication::focusWidget();
        throw std::runtime_error(
            "Alt+" + QKeySequence(menu).toString().toStdString() + " opened no menu (active: " +
            (active != nullptr ? active->objectName().toStdString() : "none") +
            ", focus: " + (focus != nullptr ? focus->objectName().toStdString() : "none") + ")");
    }
    // On the offscreen platform a shown menu takes the activation through a queued event; it is
    // delivered here, while the menu is open, as a desktop would, and not later.
    QCoreApplication::processEvents();
    QTest::keyClick(popup, item);
    QCoreApplication::processEvents();
}

void MainWindowTest::key(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : top(), key, modifiers);
}

void MainWindowTest::type(std::string_view text) const {
    QLineEdit* box = edit("txtYourGuess");
    // Moves the cursor without selecting, so the keys append rather than replace a selection.
    box->end(false);
    QTest::keyClicks(box, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void MainWindowTest::paste(const QString& text) const {
    QLineEdit* box = edit("txtYourGuess");
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// The text is returned untrimmed: 3 and 7 under addition read " 10", leading space included.
std::string MainWindowTest::result() const {
    return edit("txtResult")->text().toStdString();
}

std::string MainWindowTest::guess() const {
    return edit("txtYourGuess")->text().toStdString();
}

QWidget* MainWindowTest::focused() {
    return QApplication::focusWidget();
}

}  // namespace sumora::tests
