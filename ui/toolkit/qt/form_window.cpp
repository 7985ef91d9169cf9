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

}  // namespace

// Enter presses the focused command button (Qt leaves that to default buttons only), and the
// arrow keys move within the window's arrow grid.
class KeyFilter final : public QObject {
  public:
    explicit KeyFilter(FormWindow& window, QObject* parent) : QObject(parent), window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = dynamic_cast<const QKeyEvent*>(event);
        if (key == nullptr) {
            return false;
        }
        const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::NoModifier) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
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
                return widget != nullptr && window_.arrowStep(widget, key->key());
            default:
                return false;
        }
    }

  private:
    FormWindow& window_;
};

QString withoutAccessMarks(std::string_view caption) {
    QString result;
    const QString text = fromUtf8(caption);
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        result.append(text[i]);
    }
    return result;
}

FormWindow::FormWindow(const WindowSpec& spec, FontCache& fonts, WindowEvents events)
    : spec_(spec), fonts_(fonts), events_(std::move(events)), top_(std::make_unique<TopLevel>()) {
    top_->setObjectName(fromUtf8(spec.name));
    top_->setWindowTitle(fromUtf8(spec.title));
    top_->setFont(defaultFont());
    if (spec.frame == WindowFrame::TitleOnlyTool) {
        top_->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    if (spec.icon != nullptr) {
        top_->setWindowIcon(toIcon(*spec.icon));
    }
    top_->onFocusStep = [this](bool next) { return focusStep(next); };
    top_->onClose = [this] {
        if (events_.closeRequested) {
            events_.closeRequested();
        }
    };

    client_ = new QWidget;
    client_->setObjectName(fromUtf8(spec.name) + QStringLiteral("_client"));
    QPalette background = client_->palette();
    background.setColor(QPalette::Window, toQColor(spec.background));
    client_->setPalette(background);
    client_->setAutoFillBackground(true);
    top_->setCentralWidget(client_);

    standard_ = standardPalette();
    keys_ = new KeyFilter(*this, top_.get());
    buildMenu();

    controls_.assign(spec.controls.size(), nullptr);
    std::vector<char> building(spec.controls.size(), 0);
    for (ControlId id = 0; id < spec.controls.size(); ++id) {
        build(id, building);
    }
    applyStacking();
    buildTabOrder();
    buildArrowGrid();

    const int dpi = screenDpi();
    const int width = twipsToPixels(spec.clientWidth, dpi);
    const int height = twipsToPixels(spec.clientHeight, dpi);
    const int menuHeight = spec.menu.empty() ? 0 : top_->menuBar()->sizeHint().height();
    top_->resize(width, height + menuHeight);
    top_->move(twipsToPixels(spec.left, dpi), twipsToPixels(spec.top, dpi));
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
                    if (events_.menuClick) {
                        events_.menuClick(id);
                    }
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
            label->onClick = [this, id] {
                if (events_.click) {
                    events_.click(id);
                }
            };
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
            button->installEventFilter(keys_);
            QObject::connect(button, &QPushButton::clicked, button, [this, id] {
                if (events_.click) {
                    events_.click(id);
                }
            });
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
                if (chosen && events_.click) {
                    events_.click(id);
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
        caption = withoutAccessMarks(button->text().toStdString());
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        caption = withoutAccessMarks(frame->title().toStdString());
    } else {
        return;  // a text box's name is not its contents
    }
    widget->setAccessibleName(caption);
}

void FormWindow::applyStacking() {
    if (spec_.stacking.empty()) {
        return;
    }
    // Bottom to top: the layout's order, except that every `behind` comes before its `front`.
    // Kahn's algorithm, always taking the earliest control whose predecessors are placed.
    const std::size_t count = controls_.size();
    std::vector<std::vector<ControlId>> above(count);
    std::vector<int> pending(count, 0);
    for (const Stacking& pair : spec_.stacking) {
        const ControlId front = controlId(spec_, pair.front);
        const ControlId behind = controlId(spec_, pair.behind);
        if (controls_[front]->parentWidget() != controls_[behind]->parentWidget()) {
            throw std::invalid_argument("stacked controls have different parents: " + pair.front +
                                        ", " + pair.behind);
        }
        above[behind].push_back(front);
        ++pending[front];
    }
    std::vector<char> placed(count, 0);
    for (std::size_t step = 0; step < count; ++step) {
        ControlId next = count;
        for (ControlId id = 0; id < count; ++id) {
            if (placed[id] == 0 && pending[id] == 0) {
                next = id;
                break;
            }
        }
        if (next == count) {
            throw std::invalid_argument("stacking pairs form a cycle in " + spec_.name);
        }
        placed[next] = 1;
        controls_[next]->raise();
        for (const ControlId front : above[next]) {
            --pending[front];
        }
    }
}

void FormWindow::buildTabOrder() {
    tabOrder_.resize(controls_.size());
    for (ControlId id = 0; id < controls_.size(); ++id) {
        tabOrder_[id] = id;
    }
    std::stable_sort(tabOrder_.begin(), tabOrder_.end(), [this](ControlId a, ControlId b) {
        return spec_.controls[a].tabPlace < spec_.controls[b].tabPlace;
    });
}

void FormWindow::buildArrowGrid() {
    for (const auto& row : spec_.arrowGrid) {
        std::vector<QWidget*>& widgets = grid_.emplace_back();
        for (const std::string& name : row) {
            QWidget* widget = controls_[controlId(spec_, name)];
            widgets.push_back(widget);
            widget->installEventFilter(keys_);
        }
    }
}

bool FormWindow::canTakeFocus(const QWidget* widget) const {
    // Option buttons keep Qt's click focus when not chosen; each one is still its own stop.
    return widget->isEnabled() && widget->isVisibleTo(top_.get()) &&
           widget->focusPolicy() != Qt::NoFocus;
}

bool FormWindow::focusStep(bool next) {
    const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
    if (count == 0) {
        return false;
    }
    const QWidget* current = top_->focusWidget();
    std::ptrdiff_t position = next ? -1 : count;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        if (controls_[tabOrder_[static_cast<std::size_t>(i)]] == current) {
            position = i;
            break;
        }
    }
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        const std::ptrdiff_t place = ((position + (next ? step : -step)) % count + count) % count;
        QWidget* candidate = controls_[tabOrder_[static_cast<std::size_t>(place)]];
        if (canTakeFocus(candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void FormWindow::focusFirst() {
    for (const ControlId id : tabOrder_) {
        if (canTakeFocus(controls_[id])) {
            controls_[id]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

bool FormWindow::arrowStep(QWidget* from, int key) {
    for (std::size_t row = 0; row < grid_.size(); ++row) {
        const auto found = std::find(grid_[row].begin(), grid_[row].end(), from);
        if (found == grid_[row].end()) {
            continue;
        }
        auto r = static_cast<std::ptrdiff_t>(row);
        auto c = found - grid_[row].begin();
        const std::ptrdiff_t dr = key == Qt::Key_Down ? 1 : key == Qt::Key_Up ? -1 : 0;
        const std::ptrdiff_t dc = key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0;
        while (true) {
            r += dr;
            c += dc;
            if (r < 0 || r >= static_cast<std::ptrdiff_t>(grid_.size()) || c < 0 ||
                c >= static_cast<std::ptrdiff_t>(grid_[static_cast<std::size_t>(r)].size())) {
                return true;  // the edge of the grid: the focus stays
            }
            QWidget* candidate = grid_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (canTakeFocus(candidate)) {
                candidate->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
    }
    return false;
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
