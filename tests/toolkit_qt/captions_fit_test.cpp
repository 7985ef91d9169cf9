// The default font is chosen so that every caption of the program's two windows fits its
// control at 96 DPI; checked against the real layouts with the style's own content rectangles.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "ui/about_window/about_window_layout.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/toolkit/qt/form_window.h"

namespace sumora::toolkit::qt {
namespace {

// The room a caption has inside its control, as the style lays the control out.
QRect contentRect(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
        return widget->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option,
            widget);
    }
    return widget->rect();
}

QString shownText(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return withoutAccessMarks(button->text().toStdString());
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    return {};
}

void expectCaptionsFit(const WindowSpec& spec) {
    FontCache fonts;
    const FormWindow window(spec, fonts, {});
    for (ControlId id = 0; id < spec.controls.size(); ++id) {
        const ControlSpec& control = spec.controls[id];
        const QWidget* widget = window.control(id);
        const QString text = shownText(widget);
        if (text.isEmpty() || control.font) {
            continue;  // only the default font is this backend's choice
        }
        const QFontMetrics metrics(widget->font());
        const QRect room = contentRect(widget);
        const int flags = control.wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1000), flags, text);
        EXPECT_LE(needed.width(), room.width()) << control.name << " \"" << control.caption << '"';
        EXPECT_LE(needed.height(), room.height()) << control.name;
    }
}

TEST(DefaultFont, EveryCaptionOfTheMainWindowFits) {
    expectCaptionsFit(main_window::mainWindowLayout());
}

TEST(DefaultFont, EveryCaptionOfTheAboutWindowFits) {
    expectCaptionsFit(about_window::aboutLayout());
}

TEST(DefaultFont, EnterYourGuessBreaksIntoTwoLines) {
    const QFontMetrics metrics(defaultFont());
    const QRect wrapped = metrics.boundingRect(
        QRect(0, 0, 49, 1000), Qt::TextWordWrap | Qt::AlignRight, "Enter your guess:");
    const QRect twoLines =
        metrics.boundingRect(QRect(0, 0, 49, 1000), Qt::AlignRight, "Enter your\nguess:");
    EXPECT_EQ(wrapped.height(), twoLines.height());
    EXPECT_LE(wrapped.height(), 33);
    EXPECT_LE(wrapped.width(), 49);
}

}  // namespace
}  // namespace sumora::toolkit::qt
