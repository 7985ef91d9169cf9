// Every control of the program's two windows shows its caption whole, in the fonts that this
// backend chooses (the default font, and the face that stands in for one the system lacks),
// measured against the style's own content rectangles. CTest runs it at 96, 144 and 192 DPI,
// with the system's fonts and with those of fonts-dejavu-core alone, which is all that the
// Debian package brings.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <array>
#include <set>
#include <string>

#include "engine/drill.h"
#include "ui/about_window/frm_about.h"
#include "ui/main_window/frm_sumora.h"
#include "ui/toolkit/qt/form_window.h"
#include "ui/toolkit/qt/session.h"

namespace sumora::toolkit::qt {
namespace {

// QLineEdit keeps this much space between its frame and its text on the left and the right.
constexpr int kLineEditMargin = 2;

QRect pushButtonRoom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

QRect radioButtonRoom(const QRadioButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
}

// The title's rectangle as the style places it, cut to the frame's own.
QRect groupBoxRoom(const QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.lineWidth = 1;
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box.style()
        ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box)
        .intersected(box.rect());
}

QRect lineEditRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    option.state |= QStyle::State_Sunken;
    return edit.style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
        .adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
}

// What the control shows (its caption without access marks, or a text box's text) fits the
// room it has for it: in width, and in height one line or, for a label that breaks its caption,
// all its lines.
void expectFits(const QWidget& widget, const QString& text) {
    const QFontMetrics metrics(widget.font());
    QRect room = widget.rect();
    int flags = Qt::TextSingleLine;
    // The height of one line, where the control sizes its text by the font's line height (an
    // empty text box still holds one line); otherwise the text's own.
    int lineHeight = -1;
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        room = pushButtonRoom(*button);
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(&widget)) {
        room = radioButtonRoom(*radio);
    } else if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        room = box->title().isEmpty() ? box->rect() : groupBoxRoom(*box);
        lineHeight = metrics.height();
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        room = lineEditRoom(*edit);
        lineHeight = metrics.height();
    } else if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        room = label->contentsRect();
        flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    }
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 10000), flags, text);
    const std::string what = widget.objectName().toStdString() + " \"" + text.toStdString() + '"';
    EXPECT_LE(needed.width(), room.width()) << what;
    EXPECT_LE(lineHeight < 0 ? needed.height() : lineHeight, room.height()) << what;
}

QString shownText(const QWidget& widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return QString::fromStdString(withoutAccessMarks(button->text().toStdString()));
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        return QString::fromStdString(withoutAccessMarks(box->title().toStdString()));
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        return edit->text();
    }
    return {};
}

void expectEveryControlFits(const FormWindow& window, const WindowSpec& spec) {
    for (ControlId id = 0; id < spec.controls.size(); ++id) {
        const QWidget& widget = *window.control(id);
        expectFits(widget, shownText(widget));
    }
}

ProjectDescription project() {
    return {.title = "Sumora",
            .executableName = "Sumora",
            .projectName = "Project1",
            .language = 0x0409,
            .forms = {main_window::formEntry(), about_window::formEntry()},
            .startupForm = "frmSumora"};
}

class CaptionsFit : public ::testing::Test {
  protected:
    void SetUp() override {
        session_.setShellOpener([](const ShellOpenRequest&) {});
        session_.openStartupForm();
        session_.setFormVisible("frmAbout", true);
    }

    [[nodiscard]] const FormWindow& window(std::string_view form) const {
        return *session_.window(form);
    }
    [[nodiscard]] const WindowSpec& layout(std::string_view form) const {
        return session_.form(form)->layout();
    }
    [[nodiscard]] QWidget& control(std::string_view form, std::string_view name) const {
        return *window(form).control(controlId(layout(form), name));
    }

    Session session_{project()};
};

TEST_F(CaptionsFit, EveryControlOfTheMainWindowUnderEveryOperation) {
    for (const char* operation : {"optAddition", "optSubtract", "optMult", "optDiv"}) {
        SCOPED_TRACE(operation);
        qobject_cast<QAbstractButton*>(&control("frmSumora", operation))->click();
        expectEveryControlFits(window("frmSumora"), layout("frmSumora"));
    }
}

TEST_F(CaptionsFit, EveryTextOfTheResultBox) {
    std::set<std::string> texts{std::string(engine::kRight), std::string(engine::kTryAgain)};
    using enum engine::Operation;
    for (const engine::Operation operation : {Addition, Subtraction, Multiplication, Division}) {
        for (std::int16_t x = 1; x <= 10; ++x) {
            for (std::int16_t y = 1; y <= 10; ++y) {
                texts.insert(engine::drillResult(engine::kGiveAnswers, operation, x, y, ""));
            }
        }
    }
    EXPECT_GT(texts.size(), 100U);
    for (const std::string& text : texts) {
        expectFits(control("frmSumora", "txtResult"), QString::fromStdString(text));
    }
}

TEST_F(CaptionsFit, EveryControlOfTheAboutWindow) {
    expectEveryControlFits(window("frmAbout"), layout("frmAbout"));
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

// The run is at the scale and with the fonts that CTest asked for, so the checks above hold
// for them.
TEST(CaptionsFitSetting, ScreenAndFontsAreTheRunsOwn) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const int dpi =
        qEnvironmentVariableIsSet("QT_FONT_DPI") ? qEnvironmentVariableIntValue("QT_FONT_DPI") : 96;
    EXPECT_EQ(qRound(screen->logicalDotsPerInchY() * screen->devicePixelRatio()), dpi);
    if (qEnvironmentVariableIsSet("SUMORA_ONLY_CORE_FONTS")) {
        const QStringList families = QFontDatabase::families();
        EXPECT_TRUE(families.contains("DejaVu Sans"));
        // Qt names fontconfig's three generic families besides the real ones.
        const QStringList generic = {"Monospace", "Sans Serif", "Serif"};
        for (const QString& family : families) {
            EXPECT_TRUE(family.startsWith("DejaVu") || generic.contains(family))
                << family.toStdString();
        }
        EXPECT_FALSE(QFontDatabase::styles("DejaVu Sans").contains("Condensed"));
    }
}

}  // namespace
}  // namespace sumora::toolkit::qt
