/*
 * Builds the Qt widget for one control of a layout and gives it the layout's properties.
 * makeControl() has the builder for the control's kind create the widget, then applies to it what
 * the kinds have in common. The report callback moves into that builder, which ties it to a click
 * or a choice; text boxes and frames drop it. The new widget belongs to its Qt parent, so the
 * pointer handed back is not the caller's to delete. Captions that change later go through
 * showCaption(), which finds the text property by the widget's class.
 */
#include "ui/toolkit/qt/controls.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <limits>
#include <utility>

#include "ui/toolkit/qt/palettes.h"
#include "ui/toolkit/qt/pictures.h"

namespace sumora::toolkit::qt {
namespace {

using Report = std::function<void()>;

// A label whose mouse click (press and release over it) is an event of the form.
class ClickLabel final : public QLabel {
  public:
    ClickLabel(QWidget* parent, Report clicked) : QLabel(parent), clicked_(std::move(clicked)) {}

  protected:
    // An accepted press is not passed on to the parent. Qt sends the matching release here even
    // when the pointer has left the label, hence the rect() test on release.
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool clicked = pressed_ && event->button() == Qt::LeftButton &&
                             rect().contains(event->position().toPoint());
        // The flag and the event are settled before the form's handler runs, so one that starts
        // another event loop finds the label unpressed.
        pressed_ = false;
        event->accept();
        if (clicked) {
            clicked_();
        }
    }

  private:
    Report clicked_;
    bool pressed_ = false;
};

Qt::Alignment horizontal(Alignment alignment) {
    return byAlignment<Qt::Alignment>(alignment, Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter);
}

QWidget* makeLabel(const ControlSpec& spec, QWidget* parent, Report clicked) {
    auto* label = new ClickLabel(parent, std::move(clicked));
    // By default Qt guesses the format, and would render a caption that looks like HTML as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromStdString(spec.caption));
    label->setAlignment(horizontal(spec.alignment) | Qt::AlignTop);
    label->setWordWrap(spec.wordWrap);
    return label;
}

QWidget* makeTextBox(const ControlSpec& spec, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    // QLineEdit holds 32767 characters by default and cuts longer text, so the limit is raised
    // before the text goes in.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setText(QString::fromStdString(spec.caption));
    edit->setAlignment(horizontal(spec.alignment));
    return edit;
}

QWidget* makeCommandButton(const ControlSpec& spec, QWidget* parent, Report clicked) {
    auto* button = new QPushButton(QString::fromStdString(spec.caption), parent);
    button->setAutoDefault(false);  // Enter presses the focused button alone
    QObject::connect(button, &QPushButton::clicked, button, std::move(clicked));
    return button;
}

QWidget* makeOptionButton(const ControlSpec& spec, QWidget* parent, QButtonGroup& group,
                          Report chosen) {
    auto* option = new QRadioButton(QString::fromStdString(spec.caption), parent);
    // Qt's own exclusiveness covers only siblings of one parent; the group also spans option
    // buttons in different frames.
    group.addButton(option);
    option->setChecked(spec.chosen);
    // Connected after setChecked(), so the initial choice is not reported. A change of choice
    // toggles two buttons, the old one off and the new one on, and only the second counts. Unlike
    // clicked, toggled also fires when code checks the button.
    QObject::connect(option, &QRadioButton::toggled, option, [chosen = std::move(chosen)](bool on) {
        if (on) {
            chosen();
        }
    });
    return option;
}

QWidget* makeFrame(const ControlSpec& spec, QWidget* parent, QStyle& plainStyle) {
    auto* frame = new QGroupBox(QString::fromStdString(spec.caption), parent);
    // setStyle() takes no ownership, so plainStyle has to outlive the frame.
    frame->setStyle(&plainStyle);
    return frame;
}

QWidget* makeWidget(const ControlSpec& spec, QWidget* parent, const Look& look, Report report) {
    switch (spec.kind) {
        case ControlKind::Label:
            return makeLabel(spec, parent, std::move(report));
        case ControlKind::TextBox:
            return makeTextBox(spec, parent);
        case ControlKind::CommandButton:
            return makeCommandButton(spec, parent, std::move(report));
        case ControlKind::OptionButton:
            return makeOptionButton(spec, parent, look.options, std::move(report));
        case ControlKind::Frame:
            break;
    }
    return makeFrame(spec, parent, look.plainStyle);
}

// Labels, option buttons and frames lie on the window's colour; command buttons and text boxes
// keep the standard colours unless the layout gives them their own.
void applyColours(QWidget& widget, const ControlSpec& spec, const QPalette& standard) {
    const bool standardKind =
        spec.kind == ControlKind::CommandButton || spec.kind == ControlKind::TextBox;
    // A button or text box with just one colour of its own goes on below, and keeps the rest of
    // the palette it already has.
    if (standardKind && !spec.background && !spec.foreground) {
        widget.setPalette(standard);
        return;
    }
    QPalette palette = widget.palette();
    if (spec.background) {
        palette.setColor(widget.backgroundRole(), toQColor(*spec.background));
        // A label paints no background by itself; without this its colour would not show.
        widget.setAutoFillBackground(true);
    }
    if (spec.foreground) {
        palette.setColor(widget.foregroundRole(), toQColor(*spec.foreground));
    }
    widget.setPalette(palette);
}

}  // namespace

QWidget* makeControl(const ControlSpec& spec, QWidget* parent, const Look& look, Report report) {
    QWidget* widget = makeWidget(spec, parent, look, std::move(report));
    widget->setObjectName(QString::fromStdString(spec.name));
    applyColours(*widget, spec, look.standard);
    if (spec.font) {
        widget->setFont(look.fonts.of(spec.font));
    }
    if (spec.pointer != nullptr) {
        widget->setCursor(toCursor(*spec.pointer));
    }
    widget->setEnabled(spec.enabled);
    // A child that was never hidden appears together with its parent, while an explicit hide()
    // outlasts the parent's show().
    if (!spec.visible) {
        widget->hide();
    }
    return widget;
}

// QAbstractButton covers command and option buttons alike. A widget of none of these classes is
// left as it is.
void showCaption(QWidget& widget, const QString& caption) {
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(caption);
    } else if (auto* frame = qobject_cast<QGroupBox*>(&widget)) {
        frame->setTitle(caption);
    } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        edit->setText(caption);
    }
}

int screenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen 96 is used, at which 1440 twips, one inch, make 96 pixels.
    return screen != nullptr ? qRound(screen->logicalDotsPerInchY()) : 96;
}

}  // namespace sumora::toolkit::qt
