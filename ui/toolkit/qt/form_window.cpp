#include "ui/toolkit/qt/form_window.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QWindow>
#include <utility>

#include "ui/toolkit/layout_check.h"
#include "ui/toolkit/layout_pixels.h"
#include "ui/toolkit/native_ids.h"
#include "ui/toolkit/qt/key_translation.h"
#include "ui/toolkit/qt/palettes.h"
#include "ui/toolkit/qt/pictures.h"
#include "ui/toolkit/qt/x11_hints.h"
#include "ui/toolkit/stacking_order.h"

namespace sumora::toolkit::qt {

// The window as Qt knows it. It watches its own keys and its controls' for the core, and hands
// Qt's own focus steps and the title bar's close to the core and the form.
class TopLevel final : public QMainWindow {
  public:
    explicit TopLevel(FormWindow& window) : window_(window) { installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            window_.closeMenu();  // a selected menu bar is left by any press
        }
        if (event->type() == QEvent::FocusIn) {
            window_.platformFocused(watched);
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            window_.pointerReleased(watched, dynamic_cast<const QMouseEvent&>(*event));
        }
        // A key pressed or let go, or Qt asking ahead whether a key is a shortcut.
        auto* key = dynamic_cast<QKeyEvent*>(event);
        return key != nullptr && window_.keyEvent(watched, *key);
    }
    bool event(QEvent* event) override {
        // Qt gives a window's focus back by its own rule first; the core's follows it.
        if (event->type() == QEvent::WindowDeactivate) {
            window_.setActive(false);
        }
        const bool handled = QMainWindow::event(event);
        if (event->type() == QEvent::WindowActivate) {
            window_.setActive(true);
        }
        return handled;
    }
    bool focusNextPrevChild(bool next) override {
        return window_.key({.key = Key::Tab, .shift = !next});
    }
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        window_.reportClose();
    }

  private:
    FormWindow& window_;
};

FormWindow::FormWindow(WindowSpec layout, FontCache& fonts, WindowEvents& events,
                       const FormWindow* owner)
    : BuiltWindow(std::move(layout), events),
      fonts_(fonts),
      owner_(owner),
      plainStyle_(QStyleFactory::create(QStringLiteral("Windows"))),
      top_(std::make_unique<TopLevel>(*this)),
      standard_(standardPalette()) {
    top_->setObjectName(QString::fromUtf8(spec().name));
    top_->setWindowTitle(QString::fromUtf8(spec().title));
    top_->setFont(defaultFont());
    if (spec().frame == WindowFrame::TitleOnlyTool) {
        top_->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    if (spec().icon != nullptr) {
        top_->setWindowIcon(toIcon(*spec().icon));
    }
    if (!spec().menu.empty()) {
        buildMenus(top_->menuBar());
    }
    buildClientArea();
    place();
}

FormWindow::~FormWindow() = default;

void FormWindow::buildClientArea() {
    client_ = new QWidget;
    client_->setObjectName(QString::fromUtf8(spec().name) + QStringLiteral("_client"));
    QPalette background = client_->palette();
    background.setColor(QPalette::Window, toQColor(spec().background));
    client_->setPalette(background);
    client_->setAutoFillBackground(true);
    top_->setCentralWidget(client_);
    auto* options = new QButtonGroup(top_.get());  // exclusive
    const Look look{
        .standard = standard_, .fonts = fonts_, .options = *options, .plainStyle = *plainStyle_};
    controls_.assign(spec().controls.size(), nullptr);
    const int dpi = screenDpi();
    for (const ControlId id : parentsFirst(spec())) {
        const std::optional<ControlId> parent = parentOf(spec(), id);
        QWidget* widget = makeControl(controlSpec(id), parent ? controls_[*parent] : client_, look,
                                      [this, id] { userClicked(id); });
        const PixelRect r = controlPixels(spec(), id, parent, dpi);
        widget->setGeometry(r.x, r.y, r.width, r.height);
        widget->installEventFilter(top_.get());
        widget->setAccessibleName(QString::fromUtf8(accessibleName(id)));
        controls_[id] = widget;
    }
    // Raised from the back to the front, each control among its siblings.
    for (const ControlId id : stackingOrder(spec())) {
        controls_[id]->raise();
    }
}

void FormWindow::place() {
    const PixelRect r = windowPixels(spec(), screenDpi());
    const int menuHeight = bar_ != nullptr ? bar_->sizeHint().height() : 0;
    top_->resize(r.width, r.height + menuHeight);
    top_->move(r.x, r.y);
}

bool FormWindow::keyEvent(const QObject* receiver, QKeyEvent& event) {
    const KeyStroke stroke = keyStroke(event);
    if (stroke.released && (stroke.key != Key::Alt || event.isAutoRepeat())) {
        return false;  // of the keys let go, only the Alt key's means anything
    }
    // A key goes to the focused widget: where Qt has the focus, the core has it too.
    platformFocused(receiver);
    if (event.type() != QEvent::ShortcutOverride) {
        return this->key(stroke);
    }
    // Asked whether the key is a shortcut: one that the core takes comes back as a key press.
    event.setAccepted(claimsKey(stroke));
    return event.isAccepted();
}

void FormWindow::showCaption(ControlId control, std::string_view caption) {
    qt::showCaption(*controls_.at(control), QString::fromUtf8(caption));
    controls_[control]->setAccessibleName(QString::fromUtf8(accessibleName(control)));
}

std::string FormWindow::typedText(ControlId textBox) const {
    return controls_.at(textBox)->property("text").toString().toStdString();
}

void FormWindow::showText(ControlId textBox, std::string_view text) {
    qt::showCaption(*controls_.at(textBox), QString::fromUtf8(text));
}

void FormWindow::announce(ControlId /*textBox*/, std::string_view /*text*/) {
    // A line edit tells assistive technology of every text it is given, the same text again
    // included (a text update event: the old text removed, the new one inserted).
}

void FormWindow::platformFocused(const QObject* widget) {
    if (const std::optional<ControlId> control = toolkit::idOf(controls_, widget)) {
        noteFocus(*control);
    }
}

void FormWindow::pointerReleased(const QObject* widget, const QMouseEvent& event) {
    // Qt hands the release to the widget that the button went down on: over a label, it is a
    // click of the label, which Qt does not report by itself.
    const std::optional<ControlId> control = toolkit::idOf(controls_, widget);
    if (control && controlSpec(*control).kind == ControlKind::Label && available(*control) &&
        event.button() == Qt::LeftButton &&
        controls_[*control]->rect().contains(event.position().toPoint())) {
        userClicked(*control);
    }
}

void FormWindow::showFocus(ControlId control, FocusReason /*reason*/, bool selectText) {
    // Qt's other reason leaves a line edit's selection alone; the core says whether to select.
    QWidget* widget = controls_.at(control);
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit != nullptr && selectText) {
        edit->selectAll();
    }
}

void FormWindow::showChosen(ControlId option) {
    qobject_cast<QAbstractButton*>(controls_.at(option))->setChecked(true);
}

void FormWindow::setTitle(std::string_view title) {
    top_->setWindowTitle(QString::fromUtf8(title));
}

void FormWindow::showEnabled(ControlId control, bool enabled) {
    controls_.at(control)->setEnabled(enabled);
}

void FormWindow::activate() {
    top_->raise();
    top_->activateWindow();
}

void FormWindow::setVisible(bool visible) {
    if (!visible) {
        top_->hide();
        setShown(false);
        return;
    }
    if (!top_->isVisible()) {
        setShown(true);
        if (owner_ != nullptr || spec().frame == WindowFrame::TitleOnlyTool) {
            keepOffTaskBar(*top_);
        }
        showInFrontOfOwner();
    }
    activate();
}

// An owned window stays in front of its owner, as far as the platform lets it.
void FormWindow::showInFrontOfOwner() {
    QWidget* owner = owner_ != nullptr ? owner_->widget() : nullptr;
    if (owner != nullptr && QGuiApplication::platformName().startsWith(u"wayland")) {
        // A Wayland compositor hears of the owner through the transient parent alone.
        static_cast<void>(top_->winId());
        static_cast<void>(owner->winId());
        top_->windowHandle()->setTransientParent(owner->windowHandle());
    }
    top_->show();
    if (owner != nullptr) {
        keepInFrontOf(*top_, *owner);
    }
}

}  // namespace sumora::toolkit::qt
