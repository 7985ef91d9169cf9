// The About window as the Qt backend builds it, in-process on the offscreen platform: the
// program's two real forms in one session, "&About...." chosen from the main window's menu.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/project/project_description.h"
#include "tests/support/button_waits.h"
#include "ui/about_window/about_window_layout.h"
#include "ui/main_window/frm_sumora.h"
#include "ui/toolkit/qt/fonts.h"
#include "ui/toolkit/qt/form_window.h"
#include "ui/toolkit/qt/session.h"

namespace {

using sumora::tests::waitForButtonsUp;
using sumora::toolkit::controlId;
using sumora::toolkit::menuId;
using sumora::toolkit::NativeHandle;
using sumora::toolkit::ShellOpenRequest;
using sumora::toolkit::qt::FormWindow;
using sumora::toolkit::qt::Session;

constexpr std::string_view kMainForm = sumora::main_window::kFormName;
constexpr std::string_view kAboutForm = sumora::about_window::kFormName;

constexpr std::string_view kSiteAddress = SUMORA_EXPECTED_SITE_ADDRESS;

QColor rgb(int r, int g, int b) {
    return {r, g, b};
}

class AboutWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        session_.setShellOpener(
            [this](const ShellOpenRequest& request) { opens_.push_back(request); });
        session_.openStartupForm();
    }

    FormWindow& mainWindow() { return *session_.window(kMainForm); }
    FormWindow* aboutWindow() { return session_.window(kAboutForm); }
    QWidget* about() { return session_.widget(kAboutForm); }
    QWidget* control(std::string_view name) {
        return aboutWindow()->control(controlId(session_.form(kAboutForm)->layout(), name));
    }
    QWidget* mainControl(std::string_view name) {
        return mainWindow().control(controlId(session_.form(kMainForm)->layout(), name));
    }

    // "&About...." from the main window's Help menu, as the user chooses it: in the main
    // window, which is active then. Waits until the About window is active.
    void chooseAbout() {
        mainWindow().widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow().widget()));
        mainWindow().action(menuId(session_.form(kMainForm)->layout(), "mnuAbout"))->trigger();
        ASSERT_NE(about(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(about()));
    }

    static int aboutWindowsAlive() {
        int count = 0;
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            count += widget->objectName().toStdString() == kAboutForm ? 1 : 0;
        }
        return count;
    }

    // Everything of the main window that the user sees or that Calculate reads.
    std::vector<std::string> mainWindowState() {
        const auto& layout = session_.form(kMainForm)->layout();
        auto& form = dynamic_cast<sumora::main_window::FrmSumora&>(*session_.form(kMainForm));
        std::vector<std::string> state{mainWindow().widget()->windowTitle().toStdString(),
                                       "Mode " + std::to_string(form.mode())};
        for (std::size_t id = 0; id < layout.controls.size(); ++id) {
            const QWidget* widget = mainWindow().control(id);
            state.push_back(layout.controls[id].name + " " + mainWindow().text(id) +
                            (mainWindow().value(id) ? " chosen" : "") +
                            (widget->isEnabled() ? "" : " disabled"));
        }
        for (std::size_t id = 0; id < layout.menu.size(); ++id) {
            state.push_back(layout.menu[id].name +
                            (mainWindow().action(id)->isChecked() ? " checked" : ""));
        }
        return state;
    }

    Session session_{sumora::app::projectDescription()};
    std::vector<ShellOpenRequest> opens_;
};

TEST_F(AboutWindow, ShowsTitleSizeAndEveryControlAt96Dpi) {
    chooseAbout();
    ASSERT_EQ(about()->logicalDpiY(), 96);
    EXPECT_EQ(about()->windowTitle(), QStringLiteral("About Sumora"));
    EXPECT_EQ(aboutWindow()->clientArea()->size(), QSize(212, 140));
    EXPECT_FALSE(about()->testAttribute(Qt::WA_SetWindowIcon));  // no icon of its own

    const QColor kBackground = rgb(128, 64, 64);
    const QColor kWhite = rgb(255, 255, 255);
    struct Row {
        const char* name;
        const char* parent;
        const char* caption;
        QRect pixels;  // from the parent's corner: twips / 15
        QColor text;   // invalid: the standard colours
    };
    const std::string address(kSiteAddress);
    const std::vector<Row> rows{
        {"cmdAboutClose", "frmAbout_client", "&Ok!", {136, 112, 65, 25}, {}},
        {"fraAbout", "frmAbout_client", "", {8, 8, 193, 97}, {}},
        {"lblSumora", "fraAbout", "Sumora", {24, 16, 81, 17}, kWhite},
        {"lblVersion", "fraAbout", "Version 1.01", {112, 16, 65, 17}, kWhite},
        {"lblBy", "fraAbout", "By Orvel Software", {64, 32, 81, 17}, kWhite},
        {"lblDivision", "fraAbout", "A Division of Tarnwell Services", {40, 48, 129, 17}, kWhite},
        {"lblURL", "fraAbout", address.c_str(), {16, 64, 169, 17}, rgb(192, 192, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* widget = control(row.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName().toStdString(), row.parent);
        EXPECT_EQ(widget->geometry(), row.pixels);
        EXPECT_TRUE(widget->isVisible());
        EXPECT_TRUE(widget->isEnabled());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text().toStdString(), row.caption);
            // One line, whole: the caption fits its label in the label's font.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
            EXPECT_TRUE(label->alignment() & Qt::AlignLeft);
            EXPECT_FALSE(label->wordWrap());
            EXPECT_TRUE(label->autoFillBackground());
            EXPECT_EQ(label->palette().color(label->backgroundRole()), kBackground);
            EXPECT_EQ(label->palette().color(label->foregroundRole()), row.text);
            EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            EXPECT_EQ(frame->title().toStdString(), row.caption);
            EXPECT_EQ(frame->palette().color(frame->backgroundRole()), kBackground);
            EXPECT_EQ(frame->focusPolicy(), Qt::NoFocus);
        } else {
            auto* button = qobject_cast<QPushButton*>(widget);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text().toStdString(), row.caption);
            EXPECT_FALSE(button->isDefault());
            EXPECT_FALSE(button->autoDefault());
            const QPalette standard = QApplication::palette(button);
            EXPECT_EQ(button->palette().color(QPalette::Button), standard.color(QPalette::Button));
            EXPECT_EQ(button->palette().color(QPalette::ButtonText),
                      standard.color(QPalette::ButtonText));
        }
    }

    // Only the link has a font of its own; the rest use the window's default font.
    const QFont link = control("lblURL")->font();
    // "MS Sans Serif", or the face that stands in for it where the system lacks it.
    sumora::toolkit::qt::FontCache layoutFonts = sumora::toolkit::qt::fontCache();
    EXPECT_EQ(link, layoutFonts.of(sumora::toolkit::Font{
                        .face = "MS Sans Serif", .points = 8.25, .underline = true}));
    EXPECT_DOUBLE_EQ(link.pointSizeF(), 8.25);
    EXPECT_EQ(link.weight(), QFont::Normal);
    EXPECT_TRUE(link.underline());
    EXPECT_FALSE(link.italic());
    EXPECT_FALSE(link.strikeOut());
    for (const char* name :
         {"cmdAboutClose", "fraAbout", "lblSumora", "lblVersion", "lblBy", "lblDivision"}) {
        EXPECT_EQ(control(name)->font(), QApplication::font()) << name;
    }
}

TEST_F(AboutWindow, ShowsItsTextsInTheirColoursAndTheLowerLabelInFront) {
    chooseAbout();
    const QImage shot = about()->grab().toImage();
    const QPoint client = aboutWindow()->clientArea()->mapTo(about(), QPoint(0, 0));
    const QPoint frame = control("fraAbout")->mapTo(about(), QPoint(0, 0));
    const auto at = [&shot](QPoint p) { return QColor(shot.pixel(p)); };

    // The shared background around the frame and between the frame's lines of text.
    EXPECT_EQ(at(client + QPoint(3, 130)), rgb(128, 64, 64));
    EXPECT_EQ(at(frame + QPoint(180, 88)), rgb(128, 64, 64));

    // Each label draws its text in its own colour: the pixel of its rectangle that lies
    // farthest from the background towards the text colour is a blend of the two (text is
    // smoothed) that goes at least half the way. Text in any other colour leaves the blend.
    const auto textShare = [&](const char* name, const QColor& text) {
        const QColor background = rgb(128, 64, 64);
        const QRect r = control(name)->geometry().translated(frame);
        double best = 0.0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = at({x, y});
                const std::array<int, 3> from{background.red(), background.green(),
                                              background.blue()};
                const std::array<int, 3> to{text.red(), text.green(), text.blue()};
                const std::array<int, 3> got{c.red(), c.green(), c.blue()};
                // The share t along the widest channel, then every channel must agree with it.
                std::size_t wide = 0;
                for (std::size_t i = 1; i < 3; ++i) {
                    if (std::abs(to[i] - from[i]) > std::abs(to[wide] - from[wide])) {
                        wide = i;
                    }
                }
                const double t = static_cast<double>(got[wide] - from[wide]) /
                                 static_cast<double>(to[wide] - from[wide]);
                bool onBlend = true;
                for (std::size_t i = 0; i < 3; ++i) {
                    onBlend = onBlend && std::abs(from[i] + t * (to[i] - from[i]) - got[i]) <= 12;
                }
                best = onBlend ? std::max(best, t) : best;
            }
        }
        return best;
    };
    for (const char* name : {"lblSumora", "lblVersion", "lblBy", "lblDivision"}) {
        EXPECT_GE(textShare(name, rgb(255, 255, 255)), 0.5) << name;
    }
    EXPECT_GE(textShare("lblURL", rgb(192, 192, 0)), 0.5);

    // Where two lines of labels overlap (a strip one pixel high), the lower label is in front;
    // every label is in front of the frame.
    struct Overlap {
        QPoint inFrame;
        const char* front = nullptr;
    };
    for (const Overlap& o : {Overlap{{70, 32}, "lblBy"}, Overlap{{120, 32}, "lblBy"},
                             Overlap{{100, 48}, "lblDivision"}, Overlap{{100, 64}, "lblURL"},
                             Overlap{{30, 20}, "lblSumora"}}) {
        const QWidget* top = aboutWindow()->clientArea()->childAt(
            control("fraAbout")->geometry().topLeft() + o.inFrame);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->objectName().toStdString(), o.front);
    }
}

TEST_F(AboutWindow, OkIsTheOnlyFocusAndAnswersItsKeys) {
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool staysVisible;
    };
    const std::vector<Case> cases{
        {"Tab", Qt::Key_Tab, Qt::NoModifier, true},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, true},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, true},
        {"Alt+O", Qt::Key_O, Qt::AltModifier, false},
        {"Enter", Qt::Key_Return, Qt::NoModifier, false},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, false},
        {"Space", Qt::Key_Space, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chooseAbout();
        ASSERT_EQ(QApplication::focusWidget(), control("cmdAboutClose"));
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(c.key), c.modifiers);
        // An access key's click may land a moment after the key (Qt presses a button for its
        // shortcut as a short animation): wait for it, or for Ok to be up again when nothing
        // should be pressed.
        if (c.staysVisible) {
            ASSERT_TRUE(waitForButtonsUp());
            EXPECT_TRUE(about()->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), control("cmdAboutClose"));
        } else {
            EXPECT_TRUE(QTest::qWaitFor([this] { return !about()->isVisible(); }));
        }
    }
    EXPECT_TRUE(opens_.empty());
}

TEST_F(AboutWindow, IsBuiltOnceOnFirstShowAndHiddenByOk) {
    EXPECT_EQ(about(), nullptr);
    EXPECT_EQ(aboutWindowsAlive(), 0);

    chooseAbout();
    QWidget* first = about();
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->frameGeometry().topLeft(), QPoint(218, 236));  // 3270, 3540 twips
    chooseAbout();
    EXPECT_EQ(about(), first);
    EXPECT_EQ(aboutWindowsAlive(), 1);

    QTest::mouseClick(control("cmdAboutClose"), Qt::LeftButton);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(mainWindow().widget()->isVisible());
    EXPECT_EQ(aboutWindowsAlive(), 1);

    // Moved by the user, it comes back where it was left.
    chooseAbout();
    EXPECT_EQ(about(), first);
    first->move(300, 200);
    QTest::mouseClick(control("cmdAboutClose"), Qt::LeftButton);
    chooseAbout();
    EXPECT_EQ(first->frameGeometry().topLeft(), QPoint(300, 200));
    EXPECT_EQ(aboutWindowsAlive(), 1);
}

TEST_F(AboutWindow, ClosedByTheWindowManagerItComesBackTheSame) {
    chooseAbout();
    QWidget* first = about();
    EXPECT_TRUE(first->close());
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(session_.ended());
    EXPECT_TRUE(mainWindow().widget()->isVisible());

    chooseAbout();
    EXPECT_EQ(about(), first);
    EXPECT_EQ(qobject_cast<QLabel*>(control("lblURL"))->text().toStdString(), kSiteAddress);
    EXPECT_EQ(qobject_cast<QPushButton*>(control("cmdAboutClose"))->text(), QStringLiteral("&Ok!"));
    EXPECT_EQ(QApplication::focusWidget(), control("cmdAboutClose"));
}

TEST_F(AboutWindow, LeavesTheMainWindowAsItWas) {
    // A main window away from its start state: Division, figure answers, a guess, a verdict.
    QTest::mouseClick(mainControl("optDiv"), Qt::LeftButton);
    mainWindow().action(menuId(session_.form(kMainForm)->layout(), "mnuFigure"))->trigger();
    QTest::keyClicks(mainControl("txtYourGuess"), " .4285714");
    QTest::mouseClick(mainControl("cmd3x7"), Qt::LeftButton);
    const std::vector<std::string> before = mainWindowState();
    ASSERT_EQ(qobject_cast<QLineEdit*>(mainControl("txtResult"))->text(), QStringLiteral("Right!"));

    chooseAbout();
    QTest::mouseClick(control("lblURL"), Qt::LeftButton);
    QTest::mouseClick(control("lblSumora"), Qt::LeftButton);
    QTest::mouseClick(control("cmdAboutClose"), Qt::LeftButton);
    chooseAbout();
    chooseAbout();
    about()->close();

    EXPECT_EQ(mainWindowState(), before);
}

TEST_F(AboutWindow, EveryLinkClickMakesOneOpenRequestForTheSiteAddress) {
    chooseAbout();
    QWidget* link = control("lblURL");
    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(opens_.size(), 1U);
    const ShellOpenRequest& request = opens_[0];
    EXPECT_EQ(request.owner, static_cast<NativeHandle>(about()->winId()));
    EXPECT_EQ(request.operation, "Open");
    EXPECT_EQ(request.file, kSiteAddress);
    EXPECT_EQ(request.parameters, "");
    EXPECT_EQ(request.directory, "C:\\");
    EXPECT_EQ(request.showCommand, 1);

    // Clicks as fast as they come, a double click among them (press, release, the second
    // press as a double click, release): one request each, none merged or dropped.
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(link, Qt::LeftButton);
    }
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseDClick(link, Qt::LeftButton);
    QTest::mouseRelease(link, Qt::LeftButton);
    EXPECT_EQ(opens_.size(), 7U);
    for (const ShellOpenRequest& r : opens_) {
        EXPECT_EQ(r.file, kSiteAddress);
    }
    EXPECT_TRUE(about()->isVisible());

    // The rest of the window has no handler: its clicks ask nothing of the shell.
    for (const char* name : {"fraAbout", "lblSumora", "lblVersion", "lblBy", "lblDivision"}) {
        QTest::mouseClick(control(name), Qt::LeftButton, {}, QPoint(2, 2));
    }
    QTest::mouseClick(aboutWindow()->clientArea(), Qt::LeftButton, {}, QPoint(3, 130));
    EXPECT_EQ(opens_.size(), 7U);
    EXPECT_TRUE(about()->isVisible());
}

TEST_F(AboutWindow, TheHandPointerShowsOverTheLinkOnly) {
    chooseAbout();
    const QCursor pointer = control("lblURL")->cursor();
    EXPECT_TRUE(control("lblURL")->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(pointer.shape(), Qt::BitmapCursor);
    EXPECT_EQ(pointer.hotSpot(), QPoint(12, 1));
    EXPECT_EQ(pointer.pixmap().size(), QSize(32, 32));

    std::vector<QWidget*> others{about(), aboutWindow()->clientArea()};
    for (const char* name :
         {"cmdAboutClose", "fraAbout", "lblSumora", "lblVersion", "lblBy", "lblDivision"}) {
        others.push_back(control(name));
    }
    for (QWidget* widget : others) {
        EXPECT_FALSE(widget->testAttribute(Qt::WA_SetCursor)) << widget->objectName().toStdString();
        EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor) << widget->objectName().toStdString();
    }
}

}  // namespace
