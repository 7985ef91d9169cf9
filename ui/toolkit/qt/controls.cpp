#include "ui/toolkit/qt/controls.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <limits>

#include "ui/toolkit/qt/palettes.h"
#include "ui/toolkit/qt/pictures.h"

namespace sumora::toolkit::qt {
namespace {

// The widget of the control's kind, as the kind wants it; its caption comes later (showCaption).
QWidget* makeWidget(const ControlSpec& spec, QWidget* parent, const Look& look,
                    const std::function<void()>& report) {
    const auto horizontal =
        byAlignment<Qt::Alignment>(spec.alignment, Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter);
    switch (spec.kind) {
        case ControlKind::Label: {
            // Its clicks are the window's (a left button let go over it).
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(horizontal | Qt::AlignTop);
            label->setWordWrap(spec.wordWrap);
            return label;
        }
        case ControlKind::TextBox: {
            auto* edit = new QLineEdit(parent);
            edit->setMaxLength(std::numeric_limits<int>::max());
            edit->setAlignment(horizontal);
            return edit;
        }
        case ControlKind::CommandButton: {
            auto* button = new QPushButton(parent);
            button->setAutoDefault(false);  // Enter presses the focused button alone
            QObject::connect(button, &QPushButton::clicked, button, report);
            return button;
        }
        case ControlKind::OptionButton: {
            auto* option = new QRadioButton(parent);
            look.options.addButton(option);
            option->setChecked(spec.chosen);
            QObject::connect(option, &QRadioButton::clicked, option, report);
            return option;
        }
        case ControlKind::Frame:
            break;
    }
    auto* frame = new QGroupBox(parent);
    frame->setStyle(&look.plainStyle);
    return frame;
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

QWidget* makeControl(const ControlSpec& spec, QWidget* parent, const Look& look,
                     const std::function<void()>& report) {
    QWidget* widget = makeWidget(spec, parent, look, report);
    widget->setObjectName(QString::fromStdString(spec.name));
    showCaption(*widget, QString::fromStdString(spec.caption));
    applyColours(*widget, spec, look.standard);
    if (spec.font) {
        widget->setFont(look.fonts.of(spec.font));
    }
    if (spec.pointer != nullptr) {
        widget->setCursor(toCursor(*spec.pointer));
    }
    widget->setEnabled(spec.enabled);
    widget->setVisible(spec.visible);
    return widget;
}

void showCaption(QWidget& widget, const QString& caption) {
    // Each kind's widget shows its caption as its text, but a frame, which shows it as its title.
    widget.setProperty(qobject_cast<QGroupBox*>(&widget) != nullptr ? "title" : "text", caption);
}

int screenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen 96 is used, at which 1440 twips, one inch, make 96 pixels.
    return screen != nullptr ? qRound(screen->logicalDotsPerInchY()) : 96;
}

}  // namespace sumora::toolkit::qt
