#include "ui/toolkit/qt/form_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "ui/toolkit/qt/menu_style.h"
#include "ui/toolkit/qt/palettes.h"
#include "ui/toolkit/qt/pictures.h"
#include "ui/toolkit/qt/x11_hints.h"
#include "ui/toolkit/stacking_order.h"
#include "ui/toolkit/twips.h"

namespace sumora::toolkit::qt {

// The window itself: hands Tab and Backtab to the layout's tab order and the title bar's close
// to the session.
class TopLevel final : public QMainWindow {
  public:
    std::function<bool(bool)> onFocusStep;
    std::function<void()> onClose;

  protected:
    bool focusNextPrevChild(bool next) override {
        return onFocusStep ? onFocusStep(next) : QMainWindow::focusNextPrevChild(next);
    }
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        if (onClose) {
            onClose();
        }
    }
};

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor toQColor(Colour colour) {
    return {red(colour), green(colour), blue(colour)};
}

// A label whose mouse click (press and release over it) is an event of the form.
class ClickLabel final : public QLabel {
  public:
    std::function<void()> onClick;

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool clicked = pressed_ && event->button() == Qt::LeftButton &&
                             rect().contains(event->position().toPoint());
        pressed_ = false;
        event->accept();
        if (clicked && onClick) {
            onClick();
        }
    }

  private:
    bool pressed_ = false;
};

Qt::Alignment toQtAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::Right:
            return Qt::AlignRight | Qt::AlignTop;
        case Alignment::Center:
            return Qt::AlignHCenter | Qt::AlignTop;
        case Alignment::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

int screenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? qRound(screen->logicalDotsPerInchY()) : 96;
}

std::optional<Arrow> toArrow(int key) {
    switch (key) {
        case Qt::Key_Up:
            return Arrow::Up;
        case Qt::Key_Down:
            return Arrow::Down;
        case Qt::Key_Left:
            return Arrow::Left;
        case Qt::Key_Right:
            return Arrow::Right;
        default:
            return std::nullopt;
    }
}

// The key as an access key candidate: Alt held and a character typed. Letters and digits come
// from the key code, which does not depend on what text the platform attached with Alt down.
std::optional<KeyPress> toKeyPress(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (!modifiers.testFlag(Qt::AltModifier)) {
        return std::nullopt;
    }
    char32_t character = 0;
    const int code = key.key();
    if (code >= Qt::Key_A && code <= Qt::Key_Z) {
        character = U'a' + static_cast<char32_t>(code - Qt::Key_A);
    } else if (code >= Qt::Key_0 && code <= Qt::Key_9) {
        character = U'0' + static_cast<char32_t>(code - Qt::Key_0);
    } else if (const QString text = key.text(); text.size() == 1 && text[0].isPrint()) {
        character = text[0].unicode();
    } else {
        return std::nullopt;
    }
    return KeyPress{
        .character = character, .alt = true, .control = modifiers.testFlag(Qt::ControlModifier)};
}

}  // namespace

// Enter presses the focused command button (Qt leaves that to default buttons only), the arrow
// keys move within the window's arrow grid, and Alt+character goes to the window's access keys
// instead of Qt's shortcuts, all but a menu title's, which the menu bar opens itself.
class KeyFilter final : public QObject {
  public:
    explicit KeyFilter(FormWindow& window, QObject* parent) : QObject(parent), window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool shortcutOverride = event->type() == QEvent::ShortcutOverride;
        if (event->type() != QEvent::KeyPress && !shortcutOverride) {
            return false;
        }
        auto* key = dynamic_cast<QKeyEvent*>(event);
        if (key == nullptr) {
            return false;
        }
        if (const std::optional<KeyPress> access = toKeyPress(*key)) {
            if (shortcutOverride) {
                // Accepted, the key is not a shortcut and comes back as a key press.
                const bool ours = window_.takesAccessKey(*access);
                key->setAccepted(ours);
                return ours;
            }
            window_.accessKey(*access);
            return true;
        }
        const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (shortcutOverride || modifiers != Qt::NoModifier) {
            return false;
        }
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (auto* button = qobject_cast<QPushButton*>(watched)) {
                    button->click();
                    return true;
                }
                return false;
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Left:
            case Qt::Key_Right:
                return window_.arrowKey(key->key());
            default:
                return false;
        }
    }

  private:
    FormWindow& window_;
};

FormWindow::FormWindow(WindowSpec spec, FontCache& fonts, WindowEvents& events)
    : spec_(std::move(spec)),
      keyboard_(spec_),
      fonts_(fonts),
      events_(events),
      top_(std::make_unique<TopLevel>()) {
    top_->setObjectName(fromUtf8(spec_.name));
    top_->setWindowTitle(fromUtf8(spec_.title));
    top_->setFont(defaultFont());
    if (spec_.frame == WindowFrame::TitleOnlyTool) {
        top_->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    if (spec_.icon != nullptr) {
        top_->setWindowIcon(toIcon(*spec_.icon));
    }
    top_->onFocusStep = [this](bool next) { return focusStep(next); };
    top_->onClose = [this] { events_.closeRequested(); };

    client_ = new QWidget;
    client_->setObjectName(fromUtf8(spec_.name) + QStringLiteral("_client"));
    QPalette background = client_->palette();
    background.setColor(QPalette::Window, toQColor(spec_.background));
    client_->setPalette(background);
    client_->setAutoFillBackground(true);
    top_->setCentralWidget(client_);

    standard_ = standardPalette();
    keys_ = new KeyFilter(*this, top_.get());
    top_->installEventFilter(keys_);
    buildMenu();

    controls_.assign(spec_.controls.size(), nullptr);
    std::vector<char> building(spec_.controls.size(), 0);
    for (ControlId id = 0; id < spec_.controls.size(); ++id) {
        build(id, building);
    }
    applyStacking();

    const int dpi = screenDpi();
    const int width = twipsToPixels(spec_.clientWidth, dpi);
    const int height = twipsToPixels(spec_.clientHeight, dpi);
    const int menuHeight = spec_.menu.empty() ? 0 : top_->menuBar()->sizeHint().height();
    top_->resize(width, height + menuHeight);
    top_->move(twipsToPixels(spec_.left, dpi), twipsToPixels(spec_.top, dpi));
    focusFirst();
}

FormWindow::~FormWindow() = default;

QWidget* FormWindow::widget() const {
    return top_.get();
}

void FormWindow::buildMenu() {
    actions_.assign(spec_.menu.size(), nullptr);
    checked_.assign(spec_.menu.size(), false);
    if (spec_.menu.empty()) {
        return;
    }
    // The menu bar stays in the window on every desktop: one that shows a global menu bar would
    // take it out and change the client area in which the controls are placed.
    top_->menuBar()->setNativeMenuBar(false);
    menuStyle_ = std::make_unique<MenuStyle>();
    QMenu* current = nullptr;
    for (MenuId id = 0; id < spec_.menu.size(); ++id) {
        const MenuEntry& entry = spec_.menu[id];
        const QString name = fromUtf8(entry.name);
        switch (entry.kind) {
            case MenuEntryKind::Title:
                current = top_->menuBar()->addMenu(fromUtf8(entry.caption));
                current->setObjectName(name);
                current->setStyle(menuStyle_.get());
                actions_[id] = current->menuAction();
                actions_[id]->setObjectName(name);
                break;
            case MenuEntryKind::Separator:
                if (current == nullptr) {
                    throw std::invalid_argument("menu separator before any title: " + entry.name);
                }
                actions_[id] = current->addSeparator();
                actions_[id]->setObjectName(name);
                break;
            case MenuEntryKind::Item: {
                if (current == nullptr) {
                    throw std::invalid_argument("menu item before any title: " + entry.name);
                }
                QAction* action = current->addAction(fromUtf8(entry.caption));
                action->setObjectName(name);
                action->setCheckable(true);
                action->setChecked(entry.checked);
                checked_[id] = entry.checked;
                // The check mark follows setChecked alone: a choice restores it before the
                // form hears of the click.
                QObject::connect(action, &QAction::triggered, action, [this, id, action] {
                    action->setChecked(checked_[id]);
                    events_.menuChosen(id);
                });
                actions_[id] = action;
                break;
            }
        }
    }
}

QWidget* FormWindow::build(ControlId id, std::vector<char>& building) {
    if (controls_[id] != nullptr) {
        return controls_[id];
    }
    const ControlSpec& spec = spec_.controls[id];
    if (building[id] != 0) {
        throw std::invalid_argument("control is its own ancestor: " + spec.name);
    }
    building[id] = 1;
    QWidget* parent =
        spec.parent.empty() ? client_ : build(controlId(spec_, spec.parent), building);

    const QString caption = fromUtf8(spec.caption);
    QWidget* widget = nullptr;
    bool ownColours = false;
    switch (spec.kind) {
        case ControlKind::Label: {
            auto* label = new ClickLabel;
            label->setParent(parent);
            label->setTextFormat(Qt::PlainText);
            label->setText(caption);
            label->setAlignment(toQtAlignment(spec.alignment));
            label->setWordWrap(spec.wordWrap);
            label->onClick = [this, id] { events_.clicked(id); };
            widget = label;
            ownColours = true;
            break;
        }
        case ControlKind::TextBox: {
            auto* edit = new QLineEdit(parent);
            edit->setMaxLength(std::numeric_limits<int>::max());
            edit->setText(caption);
            edit->setAlignment(toQtAlignment(spec.alignment) & Qt::AlignHorizontal_Mask);
            widget = edit;
            break;
        }
        case ControlKind::CommandButton: {
            auto* button = new QPushButton(caption, parent);
            button->setAutoDefault(false);
            button->setDefault(false);
            QObject::connect(button, &QPushButton::clicked, button,
                             [this, id] { events_.clicked(id); });
            widget = button;
            break;
        }
        case ControlKind::OptionButton: {
            auto* option = new QRadioButton(caption, parent);
            if (options_ == nullptr) {
                options_ = new QButtonGroup(top_.get());
                options_->setExclusive(true);
            }
            options_->addButton(option, static_cast<int>(id));
            option->setChecked(spec.chosen);
            QObject::connect(option, &QRadioButton::toggled, option, [this, id](bool chosen) {
                if (chosen) {
                    events_.clicked(id);
                }
            });
            widget = option;
            ownColours = true;
            break;
        }
        case ControlKind::Frame: {
            auto* frame = new QGroupBox(caption, parent);
            // The standard style fills a group box with a shade of its own; a frame shows the
            // window's colour inside its border, as the plain style draws it.
            if (!frameStyle_) {
                frameStyle_.reset(QStyleFactory::create(QStringLiteral("Windows")));
            }
            frame->setStyle(frameStyle_.get());
            widget = frame;
            ownColours = true;
            break;
        }
    }
    widget->setObjectName(fromUtf8(spec.name));
    widget->installEventFilter(keys_);

    if (ownColours || spec.background || spec.foreground) {
        QPalette palette = widget->palette();
        if (spec.background) {
            palette.setColor(widget->backgroundRole(), toQColor(*spec.background));
            widget->setAutoFillBackground(true);
        }
        if (spec.foreground) {
            palette.setColor(widget->foregroundRole(), toQColor(*spec.foreground));
        }
        widget->setPalette(palette);
    } else {
        widget->setPalette(standard_);
    }
    if (spec.font) {
        widget->setFont(fonts_.font(*spec.font));
    }
    if (spec.pointer != nullptr) {
        widget->setCursor(toCursor(*spec.pointer));
    }

    const int dpi = screenDpi();
    const PixelRect r =
        twipsToPixels(spec.rect.left, spec.rect.top, spec.rect.width, spec.rect.height, dpi);
    widget->setGeometry(r.x, r.y, r.width, r.height);
    widget->setEnabled(spec.enabled);
    if (!spec.visible) {
        widget->hide();
    }
    controls_[id] = widget;
    updateAccessibleName(id);
    return widget;
}

void FormWindow::updateAccessibleName(ControlId id) {
    const ControlSpec& spec = spec_.controls[id];
    QWidget* widget = controls_[id];
    if (!spec.accessibleName.empty()) {
        widget->setAccessibleName(fromUtf8(spec.accessibleName));
        return;
    }
    QString caption;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        caption = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        caption = fromUtf8(withoutAccessMarks(button->text().toStdString()));
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        caption = fromUtf8(withoutAccessMarks(frame->title().toStdString()));
    } else {
        return;  // a text box's name is not its contents
    }
    widget->setAccessibleName(caption);
}

void FormWindow::applyStacking() {
    // Raised from the back to the front, each control among its siblings.
    for (const ControlId id : stackingOrder(spec_)) {
        controls_[id]->raise();
    }
}

std::optional<ControlId> FormWindow::idOf(const QWidget* widget) const {
    const auto found = std::find(controls_.begin(), controls_.end(), widget);
    if (found == controls_.end()) {
        return std::nullopt;
    }
    return static_cast<ControlId>(found - controls_.begin());
}

bool FormWindow::available(ControlId control) const {
    const QWidget* widget = controls_[control];
    return widget->isEnabled() && widget->isVisibleTo(top_.get());
}

std::optional<ControlId> FormWindow::focused() const {
    return idOf(top_->focusWidget());
}

void FormWindow::moveFocus(ControlId control, FocusReason reason) {
    Qt::FocusReason why = Qt::OtherFocusReason;
    switch (reason) {
        case FocusReason::Tab:
            why = Qt::TabFocusReason;
            break;
        case FocusReason::Backtab:
            why = Qt::BacktabFocusReason;
            break;
        case FocusReason::AccessKey:
            why = Qt::ShortcutFocusReason;
            break;
        case FocusReason::Arrow:
        case FocusReason::First:
            break;
    }
    controls_[control]->setFocus(why);
}

void FormWindow::press(ControlId control) {
    // As Qt presses a button for its shortcut: an animated click, which also gives an option
    // button the focus.
    if (auto* button = qobject_cast<QAbstractButton*>(controls_[control])) {
        button->animateClick();
    }
}

void FormWindow::openMenu(MenuId title, char32_t /*key*/) {
    top_->menuBar()->setActiveAction(actions_.at(title));
}

bool FormWindow::arrowKey(int key) {
    const std::optional<Arrow> arrow = toArrow(key);
    return arrow && keyboard_.arrow(*arrow, *this);
}

bool FormWindow::takesAccessKey(const KeyPress& key) const {
    const std::optional<AccessAction> action = keyboard_.accessAction(key, *this);
    return !action || action->kind != AccessAction::Kind::OpenMenu;
}

void FormWindow::setTitle(std::string_view title) {
    top_->setWindowTitle(fromUtf8(title));
}

void FormWindow::setCaption(ControlId control, std::string_view caption) {
    QWidget* widget = controls_.at(control);
    const QString text = fromUtf8(caption);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        frame->setTitle(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
    }
    keyboard_.setCaption(control, caption);
    updateAccessibleName(control);
}

std::string FormWindow::text(ControlId control) const {
    const QWidget* widget = controls_.at(control);
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text().toStdString();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text().toStdString();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text().toStdString();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
        return frame->title().toStdString();
    }
    return {};
}

void FormWindow::setText(ControlId control, std::string_view text) {
    if (auto* edit = qobject_cast<QLineEdit*>(controls_.at(control))) {
        // QLineEdit tells assistive technology of the change itself (a text update event).
        edit->setText(fromUtf8(text));
        return;
    }
    setCaption(control, text);
}

void FormWindow::setEnabled(ControlId control, bool enabled) {
    controls_.at(control)->setEnabled(enabled);
}

bool FormWindow::value(ControlId control) const {
    const auto* option = qobject_cast<const QRadioButton*>(controls_.at(control));
    return option != nullptr && option->isChecked();
}

void FormWindow::setChecked(MenuId item, bool checked) {
    QAction* action = actions_.at(item);
    checked_.at(item) = checked;
    action->setChecked(checked);
}

void FormWindow::setVisible(bool visible) {
    if (!visible) {
        top_->hide();
        return;
    }
    if (!top_->isVisible()) {
        if (top_->focusWidget() == nullptr) {
            focusFirst();
        }
        if (spec_.frame == WindowFrame::TitleOnlyTool) {
            keepOffTaskBar(*top_);
        }
        top_->show();
    }
    top_->raise();
    top_->activateWindow();
}

NativeHandle FormWindow::nativeHandle() const {
    return static_cast<NativeHandle>(top_->winId());
}

}  // namespace sumora::toolkit::qt
