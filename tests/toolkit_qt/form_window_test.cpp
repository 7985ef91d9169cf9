// The Qt backend in-process on the offscreen platform: a window built from the test layout,
// checked through the widgets, their pixels and real key and mouse events.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/button_waits.h"
#include "tests/toolkit_qt/test_forms.h"
#include "ui/toolkit/qt/fonts.h"
#include "ui/toolkit/qt/form_window.h"
#include "ui/toolkit/qt/palettes.h"
#include "ui/toolkit/qt/session.h"

namespace sumora::toolkit::qt::testing {
namespace {

using Events = std::vector<std::string>;

const QColor kBrownRgb(128, 64, 64);

struct CheckItem {
    const char* name = "";
    bool carries = false;  // a group of choices' item, which shows whether it is the chosen one
};
constexpr std::array<CheckItem, 4> kCheckItems{{
    {"mnuGive", true},
    {"mnuFigure", true},
    {"mnuExit", false},
    {"mnuAbout", false},
}};

// The pixels of the item's row in the open menu that are not the row's background, between the
// menu's frame and where the text of `plain`, an item that never carries a mark, begins: the
// column of the check marks.
int markColumnPixels(QMenu& menu, QAction* item, QAction* plain) {
    const QImage image = menu.grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const auto geometry = [&](QAction* action) {
        const QRect r = menu.actionGeometry(action);
        return QRect(r.topLeft() * scale, r.size() * scale);
    };
    const QColor background =
        image.pixelColor(geometry(plain).right() - 2 * qRound(scale), geometry(plain).center().y());
    // The rows reach under the frame, drawn along the menu's edges.
    int frame = 0;
    while (image.pixelColor(frame, geometry(plain).center().y()) != background) {
        ++frame;
    }
    const QRect inside = image.rect().adjusted(frame, frame, -frame, -frame);
    // The middle half of a row's height: a mark may reach over the edges of its row.
    const auto drawn = [&](QAction* action, int x) {
        const QRect whole = geometry(action);
        const QRect row = whole.adjusted(0, whole.height() / 4, 0, -whole.height() / 4) & inside;
        int count = 0;
        for (int y = row.top(); y <= row.bottom(); ++y) {
            count += image.pixelColor(x, y) != background ? 1 : 0;
        }
        return count;
    };
    int textStart = inside.left();
    while (textStart < inside.right() && drawn(plain, textStart) == 0) {
        ++textStart;
    }
    // Letters begin a pixel or two apart: "G" and "F" begin before "E".
    const int columnEnd = textStart - 2 * qRound(scale);
    int count = 0;
    for (int x = inside.left(); x < columnEnd; ++x) {
        count += drawn(item, x);
    }
    return count;
}

// What the menu's accessible object says of the item.
QAccessible::State accessibleState(QAction& item) {
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(item.parent());
    for (int child = 0; menu != nullptr && child < menu->childCount(); ++child) {
        if (menu->child(child)->object() == &item) {
            return menu->child(child)->state();
        }
    }
    ADD_FAILURE() << item.objectName().toStdString() << " has no accessible object";
    return {};
}

class QtBackend : public ::testing::Test {
  protected:
    void SetUp() override {
        session_ = std::make_unique<Session>(testProject(log_));
        session_->setShellOpener(
            [this](const ShellOpenRequest& request) { opened_.push_back(request.file); });
        session_->openStartupForm();
        top_ = session_->widget("frmTest");
        ASSERT_NE(top_, nullptr);
        top_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top_));
        log_.events.clear();
    }

    [[nodiscard]] const WindowSpec& spec() const { return session_->form("frmTest")->layout(); }
    [[nodiscard]] FormWindow& window() const { return *session_->window("frmTest"); }
    [[nodiscard]] QWidget* control(const std::string& name) const {
        return window().control(controlId(spec(), name));
    }
    [[nodiscard]] QAction* action(const std::string& name) const {
        return window().action(menuId(spec(), name));
    }
    template <class Widget>
    [[nodiscard]] Widget* as(const std::string& name) const {
        return qobject_cast<Widget*>(control(name));
    }
    [[nodiscard]] QMenuBar* menuBar() const { return top_->findChild<QMenuBar*>(); }
    [[nodiscard]] static std::string focusName() {
        const QWidget* focus = QApplication::focusWidget();
        return focus == nullptr ? "(none)" : focus->objectName().toStdString();
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target =
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : top_;
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }
    // A menu's choice arrives once the menu has closed.
    [[nodiscard]] bool waitForEvents(const Events& expected) const {
        return QTest::qWaitFor([&] { return log_.events == expected; }, 2000);
    }

    EventLog log_;
    std::vector<std::string> opened_;
    std::unique_ptr<Session> session_;
    QWidget* top_ = nullptr;
};

struct PixelCase {
    const char* name = "";
    QRect rect;
};

TEST_F(QtBackend, ControlsSitAtTheirPixelRectanglesAt96Dpi) {
    // Twips / 15, edges converted: a 630-twip button at 240 is 42 wide, a 615-twip one 41.
    const std::array<PixelCase, 10> cases = {{
        {"lblGuess", {8, 32, 49, 33}},
        {"txtGuess", {64, 40, 73, 19}},
        {"lblResult", {16, 64, 41, 17}},
        {"txtResult", {64, 64, 73, 19}},
        {"cmdG11", {16, 96, 41, 25}},
        {"cmdG12", {64, 96, 41, 25}},
        {"cmdG21", {16, 128, 42, 25}},
        {"optBeta", {152, 40, 81, 17}},
        {"fraGroup", {144, 0, 144, 65}},
        {"lblLink", {8, 8, 100, 17}},
    }};
    for (const auto& [name, rect] : cases) {
        EXPECT_EQ(control(name)->geometry(), rect) << name;
    }
    // lblLink's rectangle is measured from its frame's corner.
    EXPECT_EQ(control("lblLink")->parentWidget(), control("fraPlain"));
    EXPECT_EQ(window().clientArea()->size(), QSize(300, 200));
    EXPECT_EQ(window().clientArea()->mapTo(top_, QPoint(0, 0)).y(), menuBar()->height());
    // The frame's corner (there is no frame on the offscreen platform) at 1500, 1245 twips.
    EXPECT_EQ(top_->frameGeometry().topLeft(), QPoint(100, 83));
}

TEST_F(QtBackend, DrawsEdgesAtTheScreensScale) {
    // Run at scale 1 and, by CTest, again with QT_SCALE_FACTOR=2: every edge lands on twice the
    // device pixel, and the client area grows to 600 by 400.
    const QImage image = window().clientArea()->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    EXPECT_EQ(image.size(), QSize(300, 200) * scale);
    const auto at = [&](double x, double y) {
        return image.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
    };
    // cmdG11 spans x 16..57 and y 96..121 in window pixels.
    EXPECT_EQ(at(15.5, 108), kBrownRgb);
    EXPECT_NE(at(16, 108), kBrownRgb);
    EXPECT_NE(at(56.5, 108), kBrownRgb);
    EXPECT_EQ(at(57, 108), kBrownRgb);
    EXPECT_EQ(at(36, 95.5), kBrownRgb);
    EXPECT_NE(at(36, 96), kBrownRgb);
    // lblLink's opaque white background inside fraPlain (144 + 8, 120 + 8) past its text.
    EXPECT_EQ(at(144 + 8 + 98, 120 + 8 + 8), QColor(Qt::white));
    EXPECT_EQ(at(144 + 8 + 101, 120 + 8 + 8), kBrownRgb);
}

TEST_F(QtBackend, ColoursComeFromThePalettes) {
    for (const char* name : {"lblGuess", "lblResult", "optAlpha", "optBeta", "fraGroup"}) {
        const QWidget* widget = control(name);
        EXPECT_TRUE(widget->autoFillBackground()) << name;
        EXPECT_EQ(widget->palette().color(QPalette::Window), kBrownRgb) << name;
        EXPECT_EQ(widget->palette().color(QPalette::WindowText), QColor(Qt::white)) << name;
    }
    EXPECT_EQ(control("lblLink")->palette().color(QPalette::WindowText), QColor(192, 192, 0));
    // A frame without a text colour of its own keeps the standard one.
    EXPECT_EQ(control("fraPlain")->palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::WindowText));
    // Command buttons and text boxes keep the standard colours, not the window's background
    // (with a readable disabled text, as the palette tests show).
    const QPalette standard = standardPalette();
    for (const char* name : {"cmdOne", "txtGuess"}) {
        const QWidget* widget = control(name);
        for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base,
                                QPalette::ButtonText, QPalette::Text}) {
            const QPalette::ColorGroup group = widget->palette().currentColorGroup();
            EXPECT_EQ(widget->palette().color(group, role), standard.color(group, role)) << name;
        }
    }
    EXPECT_EQ(window().clientArea()->palette().color(QPalette::Window), kBrownRgb);
    EXPECT_NE(menuBar()->palette().color(QPalette::Window), kBrownRgb);
}

TEST_F(QtBackend, FontsAreTheLayoutsOrTheDefault) {
    const QFont result = control("lblResult")->font();
    FontCache layoutFonts = fontCache();
    const std::optional<Font>& layoutFont = spec().controls[controlId(spec(), "lblResult")].font;
    if (!layoutFont) {
        FAIL() << "lblResult has no font of its own";
    }
    EXPECT_EQ(result, layoutFonts.of(layoutFont));
    EXPECT_DOUBLE_EQ(result.pointSizeF(), 9.75);
    EXPECT_EQ(result.weight(), QFont::Normal);
    EXPECT_FALSE(result.italic() || result.underline() || result.strikeOut());
    const QFont link = control("lblLink")->font();
    EXPECT_DOUBLE_EQ(link.pointSizeF(), 8.25);
    EXPECT_TRUE(link.underline());
    for (const char* name : {"cmdOne", "lblGuess", "optBeta", "txtGuess", "fraGroup"}) {
        EXPECT_EQ(control(name)->font(), defaultFont()) << name;
    }
    EXPECT_EQ(defaultFont().family(), "DejaVu Sans");

    FontCache cache = fontCache();
    const Font face{"MS Sans Serif", 9.75, 400, false, false, false, 0};
    EXPECT_EQ(&cache.of(face), &cache.of(face));  // one QFont per distinct font
}

TEST(QtBackendFonts, AMissingFaceIsDrawnInTheDefaultFontsFaceAndWidth) {
    struct Case {
        const char* face;
        const char* family;
        int stretch;
    };
    for (const Case& c : std::array<Case, 2>{{
             {"DejaVu Serif", "DejaVu Serif", QFont::Unstretched},  // on the system: kept
             {"No Such Face Anywhere", "DejaVu Sans", QFont::SemiCondensed},
         }}) {
        FontCache cache = fontCache();
        const QFont font = cache.of(Font{.face = c.face,
                                         .points = 9.75,
                                         .weight = 700,
                                         .italic = true,
                                         .underline = true,
                                         .strikeout = false,
                                         .charset = 0});
        EXPECT_EQ(font.family(), c.family) << c.face;
        EXPECT_EQ(font.stretch(), c.stretch) << c.face;
        // The layout's size, weight and style, whatever the face.
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75);
        EXPECT_EQ(font.weight(), QFont::Bold);
        EXPECT_TRUE(font.italic() && font.underline() && !font.strikeOut()) << c.face;
    }
}

TEST_F(QtBackend, StartStateTitleIconAndCaptions) {
    EXPECT_EQ(top_->windowTitle(), "Toolkit Test");
    EXPECT_FALSE(control("txtResult")->isEnabled());
    EXPECT_FALSE(control("txtGuess")->isEnabled());
    EXPECT_TRUE(control("cmdOne")->isEnabled());
    EXPECT_FALSE(control("cmdHidden")->isVisible());
    EXPECT_TRUE(control("cmdOne")->isVisible());
    EXPECT_TRUE(window().value(controlId(spec(), "optAlpha")));
    EXPECT_FALSE(window().value(controlId(spec(), "optBeta")));
    EXPECT_EQ(as<QAbstractButton>("cmdOne")->text(), "&One");
    EXPECT_EQ(as<QGroupBox>("fraGroup")->title(), "Group");
    EXPECT_EQ(as<QLabel>("lblGuess")->alignment(), Qt::AlignRight | Qt::AlignTop);
    EXPECT_TRUE(as<QLabel>("lblGuess")->wordWrap());
    EXPECT_FALSE(as<QLabel>("lblResult")->wordWrap());
    EXPECT_EQ(as<QLineEdit>("txtGuess")->text(), "");

    const QImage icon = top_->windowIcon().pixmap(QSize(4, 2)).toImage();
    ASSERT_EQ(icon.size(), QSize(4, 2));
    EXPECT_EQ(icon.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(icon.pixelColor(1, 0), QColor(0, 255, 0));
    EXPECT_EQ(icon.pixelColor(2, 0).alpha(), 0);
    EXPECT_EQ(icon.pixelColor(3, 0), QColor(0, 0, 255));
    EXPECT_EQ(icon.pixelColor(3, 1), QColor(255, 255, 255));
    EXPECT_EQ(icon.pixelColor(0, 1).alpha(), 0);

    window().setTitle("Sumora - Division");
    EXPECT_EQ(top_->windowTitle(), "Sumora - Division");
    window().setCaption(controlId(spec(), "cmdG11"), "10/10");
    EXPECT_EQ(as<QAbstractButton>("cmdG11")->text(), "10/10");
    window().setText(controlId(spec(), "txtGuess"), " .5 ");
    EXPECT_EQ(window().text(controlId(spec(), "txtGuess")), " .5 ");  // untrimmed
}

TEST_F(QtBackend, OneExclusiveGroupAcrossOptionsOutsideTheFrame) {
    EXPECT_NE(control("optAlpha")->parentWidget(), control("fraGroup"));
    QTest::mouseClick(control("optBeta"), Qt::LeftButton);
    EXPECT_TRUE(window().value(controlId(spec(), "optBeta")));
    EXPECT_FALSE(window().value(controlId(spec(), "optAlpha")));
    QTest::mouseClick(control("optAlpha"), Qt::LeftButton);
    EXPECT_TRUE(window().value(controlId(spec(), "optAlpha")));
    EXPECT_FALSE(window().value(controlId(spec(), "optBeta")));
    EXPECT_EQ(log_.events, (Events{"click optBeta", "click optAlpha"}));
}

TEST_F(QtBackend, StackingPutsFrontControlsInFront) {
    QWidget* client = window().clientArea();
    // Where the option buttons lie on the frame (listed before it), they are on top.
    EXPECT_EQ(client->childAt(control("optAlpha")->geometry().center()), control("optAlpha"));
    EXPECT_EQ(client->childAt(control("optBeta")->geometry().center()), control("optBeta"));
    // lblGuess (y 32..64) and lblResult (y 64..80) share the row y = 64.
    EXPECT_EQ(client->childAt(QPoint(20, 64)), control("lblGuess"));
    EXPECT_EQ(client->childAt(QPoint(20, 65)), control("lblResult"));
}

TEST_F(QtBackend, TabWalksThePlacesPassingOverWhatCannotTakeTheFocus) {
    const Events walk = {"cmdOne", "optAlpha", "optBeta", "cmdTool", "cmdG11",
                         "cmdG13", "cmdG21",   "cmdG22",  "cmdG23",  "cmdOne"};
    EXPECT_EQ(focusName(), "cmdOne");  // txtResult at place 0 is disabled
    Events seen{focusName()};
    for (std::size_t i = 1; i < walk.size(); ++i) {
        key(Qt::Key_Tab);
        seen.push_back(focusName());
    }
    EXPECT_EQ(seen, walk);

    // Enabled, the text box takes its place between optBeta and cmdTool; Backtab walks back.
    window().setEnabled(controlId(spec(), "txtGuess"), true);
    Events back;
    for (int i = 0; i < 5; ++i) {
        key(Qt::Key_Backtab);
        back.push_back(focusName());
    }
    EXPECT_EQ(back, (Events{"cmdG23", "cmdG22", "cmdG21", "cmdG13", "cmdG11"}));
    key(Qt::Key_Backtab);
    key(Qt::Key_Backtab);
    EXPECT_EQ(focusName(), "txtGuess");
    key(Qt::Key_Backtab);
    EXPECT_EQ(focusName(), "optBeta");
    EXPECT_TRUE(log_.events.empty());  // moving the focus chooses no option
}

// An access key presses its control as a click does, and the form hears of it before the key
// press returns: a command button is clicked, an option button is chosen and takes the focus.
TEST_F(QtBackend, AccessKeysPressAsAClickDoes) {
    window().setCaption(controlId(spec(), "optBeta"), "&Beta");
    control("cmdOne")->setFocus();
    key(Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(log_.events, (Events{"click optBeta"}));
    EXPECT_TRUE(window().value(controlId(spec(), "optBeta")));
    EXPECT_EQ(focusName(), "optBeta");
    key(Qt::Key_B, Qt::AltModifier);  // already chosen: nothing new for the form
    key(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(log_.events, (Events{"click optBeta", "click cmdOne"}));
    EXPECT_EQ(focusName(), "optBeta");  // a command button's click leaves the focus
    key(Qt::Key_B);                     // without Alt, on a control that takes no typing
    key(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(log_.events, (Events{"click optBeta", "click cmdOne", "click cmdTool"}));
    ASSERT_NE(session_->widget(kToolForm), nullptr);
    EXPECT_TRUE(session_->widget(kToolForm)->isVisible());
}

TEST_F(QtBackend, EnterAndSpacePressTheFocusedButtonEscapeNothing) {
    control("cmdOne")->setFocus();
    key(Qt::Key_Escape);
    key(Qt::Key_Return);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    key(Qt::Key_Space);
    EXPECT_EQ(log_.events, (Events{"click cmdOne", "click cmdOne", "click cmdOne"}));
    // Enter in a text box presses no button, and the box keeps its text.
    window().setEnabled(controlId(spec(), "txtGuess"), true);
    window().setText(controlId(spec(), "txtGuess"), "12");
    control("txtGuess")->setFocus();
    log_.events.clear();
    key(Qt::Key_Return);
    key(Qt::Key_Escape);
    ASSERT_TRUE(sumora::tests::waitForButtonsUp());
    EXPECT_TRUE(log_.events.empty());
    EXPECT_EQ(window().text(controlId(spec(), "txtGuess")), "12");
}

// Esc, Page Up, Page Down, Home and End are the core's: on a button they are taken before any
// shortcut of Qt's could claim them (the window accepts the shortcut query) and do nothing; a text
// box moves its caret with Home and End, and Page Up, Page Down and Esc leave it alone.
TEST_F(QtBackend, EscPageHomeAndEndDoNothingOnButtonsAndMoveATextBoxsCaret) {
    const std::array<int, 5> keys{Qt::Key_Escape, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                                  Qt::Key_End};
    for (const char* name : {"cmdOne", "optBeta", "cmdG22"}) {
        control(name)->setFocus();
        for (const int k : keys) {
            QKeyEvent query(QEvent::ShortcutOverride, k, Qt::NoModifier);
            query.ignore();
            QApplication::sendEvent(control(name), &query);
            EXPECT_TRUE(query.isAccepted()) << name << " key " << k;
            key(k);
            key(k, Qt::ShiftModifier);
            EXPECT_EQ(focusName(), name) << "key " << k;
        }
    }
    EXPECT_TRUE(window().value(controlId(spec(), "optAlpha")));
    ASSERT_TRUE(sumora::tests::waitForButtonsUp());
    EXPECT_TRUE(log_.events.empty());

    window().setEnabled(controlId(spec(), "txtGuess"), true);
    window().setText(controlId(spec(), "txtGuess"), "12345");
    auto* edit = as<QLineEdit>("txtGuess");
    edit->setFocus();
    edit->setCursorPosition(2);
    const std::array<std::pair<int, int>, 5> caret{{
        {Qt::Key_Home, 0},
        {Qt::Key_PageDown, 0},
        {Qt::Key_End, 5},
        {Qt::Key_PageUp, 5},
        {Qt::Key_Escape, 5},
    }};
    for (const auto& [k, position] : caret) {
        key(k);
        EXPECT_EQ(edit->cursorPosition(), position) << "key " << k;
    }
    key(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(edit->selectedText(), "12345");
    EXPECT_EQ(focusName(), "txtGuess");
    EXPECT_EQ(edit->text(), "12345");
}

TEST_F(QtBackend, ArrowKeysMoveWithinTheGridWithoutLeavingIt) {
    control("cmdG11")->setFocus();
    const std::array<std::pair<int, const char*>, 10> moves = {{
        {Qt::Key_Left, "cmdG11"},   // the grid's edge
        {Qt::Key_Up, "cmdG11"},     //
        {Qt::Key_Right, "cmdG13"},  // over the disabled cmdG12
        {Qt::Key_Right, "cmdG13"},  //
        {Qt::Key_Down, "cmdG23"},   //
        {Qt::Key_Down, "cmdG23"},   //
        {Qt::Key_Left, "cmdG22"},   //
        {Qt::Key_Up, "cmdG22"},     // cmdG12 above is disabled and nothing lies beyond
        {Qt::Key_Left, "cmdG21"},   //
        {Qt::Key_Up, "cmdG11"},
    }};
    for (const auto& [arrow, expected] : moves) {
        key(arrow);
        EXPECT_EQ(focusName(), expected);
    }
    EXPECT_TRUE(log_.events.empty());
}

TEST_F(QtBackend, MenusWithAccessKeysAndCheckMarksButNoShortcuts) {
    auto* bar = menuBar();
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), "&Mode");
    EXPECT_EQ(bar->actions()[1]->text(), "&Help");
    const QList<QAction*> mode = bar->actions()[0]->menu()->actions();
    ASSERT_EQ(mode.size(), 4);
    EXPECT_EQ(mode[0], action("mnuGive"));
    EXPECT_TRUE(mode[2]->isSeparator());
    EXPECT_EQ(mode[2], action("mnuSep1"));
    for (const char* name : {"mnuGive", "mnuFigure", "mnuExit", "mnuAbout"}) {
        EXPECT_TRUE(action(name)->shortcut().isEmpty()) << name;
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    }
    // Each item of the group of choices carries a mark, which shows beside the chosen one alone;
    // Exit and About are plain commands.
    const auto marked = [this] {
        std::vector<std::string> names;
        for (const auto& [name, carries] : kCheckItems) {
            EXPECT_EQ(action(name)->isCheckable(), carries) << name;
            // Assistive technology hears of a check item, checked or not, or of a command.
            const QAccessible::State heard = accessibleState(*action(name));
            EXPECT_EQ(heard.checkable, carries) << name;
            EXPECT_EQ(heard.checked, action(name)->isChecked()) << name;
            if (action(name)->isChecked()) {
                names.emplace_back(name);
            }
        }
        return names;
    };
    EXPECT_EQ(marked(), (std::vector<std::string>{"mnuGive"}));

    // Alt+M opens "&Mode", F chooses "&Figure Answer"; the check marks wait for the handler.
    key(Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_F);
    ASSERT_TRUE(waitForEvents({"menu mnuFigure"}));
    EXPECT_EQ(marked(), (std::vector<std::string>{"mnuGive"}));
    window().setChecked(menuId(spec(), "mnuFigure"), true);
    window().setChecked(menuId(spec(), "mnuGive"), false);
    EXPECT_EQ(marked(), (std::vector<std::string>{"mnuFigure"}));
    // Choosing an item leaves the marks to the handler, which here sets none.
    action("mnuFigure")->trigger();
    action("mnuGive")->trigger();
    action("mnuAbout")->trigger();
    EXPECT_EQ(marked(), (std::vector<std::string>{"mnuFigure"}));
}

TEST_F(QtBackend, TheOpenMenuDrawsTheMarkBesideTheCheckedItemAlone) {
    auto* mode = qobject_cast<QMenu*>(menuBar()->actions()[0]->menu());
    ASSERT_NE(mode, nullptr);
    for (const std::string chosen : {"mnuGive", "mnuFigure"}) {
        window().setChecked(menuId(spec(), "mnuGive"), chosen == "mnuGive");
        window().setChecked(menuId(spec(), "mnuFigure"), chosen == "mnuFigure");
        key(Qt::Key_M, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == mode; }));
        mode->setActiveAction(nullptr);  // no row highlighted
        // The mark is a stroke of some 20 pixels and more; an unchecked item's column stays
        // empty, with no box drawn where its mark would be.
        for (const char* name : {"mnuGive", "mnuFigure", "mnuExit"}) {
            const int pixels = markColumnPixels(*mode, action(name), action("mnuExit"));
            if (name == chosen) {
                EXPECT_GE(pixels, 20) << name;
            } else {
                EXPECT_EQ(pixels, 0) << name << " with " << chosen << " checked";
            }
        }
        QTest::keyClick(mode, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    }
}

TEST_F(QtBackend, TheSelectedBarDrawsItsMarkedTitleAsATitleWhoseMenuIsOpen) {
    QMenuBar* bar = menuBar();
    const auto title = [bar](int index) {
        const QImage image = bar->grab().toImage();
        const QRect r = bar->actionGeometry(bar->actions()[index]);
        const qreal scale = image.devicePixelRatio();
        return image.copy(QRect(r.topLeft() * scale, r.size() * scale));
    };
    const QImage mode = title(0);
    const QImage help = title(1);
    key(Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    const QImage modeOpen = title(0);
    // Esc closes Qt's menu and leaves its bar, which has the focus, at the title; Esc again
    // leaves the bar.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    key(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([bar] { return !bar->hasFocus(); }));
    EXPECT_EQ(title(0), mode);
    EXPECT_NE(modeOpen, mode);

    key(Qt::Key_F10);
    EXPECT_EQ(title(0), modeOpen);
    EXPECT_EQ(title(1), help);
    key(Qt::Key_Right);
    EXPECT_EQ(title(0), mode);
    EXPECT_NE(title(1), help);
    key(Qt::Key_Escape);
    EXPECT_EQ(title(0), mode);
    EXPECT_EQ(title(1), help);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(log_.events.empty());
}

TEST_F(QtBackend, LabelClickOpensThroughTheShellAndThePointerIsTheLabelsAlone) {
    QTest::mouseClick(control("lblLink"), Qt::LeftButton);
    QTest::mouseClick(control("lblGuess"), Qt::LeftButton);
    QTest::mouseClick(control("fraPlain"), Qt::LeftButton, {}, QPoint(2, 2));
    // No click: the right button, the left one let go elsewhere, a disabled label.
    QTest::mouseClick(control("lblGuess"), Qt::RightButton);
    QTest::mousePress(control("lblGuess"), Qt::LeftButton);
    QTest::mouseRelease(control("lblGuess"), Qt::LeftButton, {}, QPoint(-5, -5));
    window().setEnabled(controlId(spec(), "lblGuess"), false);
    QTest::mouseClick(control("lblGuess"), Qt::LeftButton);
    EXPECT_EQ(log_.events, (Events{"click lblLink", "click lblGuess"}));
    EXPECT_EQ(opened_, (std::vector<std::string>{kLinkAddress}));

    const QCursor pointer = control("lblLink")->cursor();
    EXPECT_EQ(pointer.shape(), Qt::BitmapCursor);
    EXPECT_EQ(pointer.hotSpot(), QPoint(1, 0));
    EXPECT_EQ(pointer.pixmap().toImage().pixelColor(1, 0), QColor(Qt::white));
    EXPECT_EQ(pointer.pixmap().toImage().pixelColor(0, 0).alpha(), 0);
    for (QWidget* other : {control("fraPlain"), control("lblGuess"), window().clientArea(), top_}) {
        EXPECT_FALSE(other->testAttribute(Qt::WA_SetCursor)) << other->objectName().toStdString();
    }
}

TEST_F(QtBackend, SecondFormIsBuiltOnFirstShowAndHiddenNotDestroyed) {
    EXPECT_EQ(session_->widget(kToolForm), nullptr);
    QTest::mouseClick(control("cmdTool"), Qt::LeftButton);
    QWidget* tool = session_->widget(kToolForm);
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->isVisible());
    const Qt::WindowFlags flags = tool->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    for (const auto hint : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                            Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint}) {
        EXPECT_FALSE(flags.testFlag(hint));
    }
    EXPECT_EQ(session_->window(kToolForm)->clientArea()->size(), QSize(212, 140));
    ASSERT_TRUE(QTest::qWaitForWindowActive(tool));
    EXPECT_EQ(QApplication::focusWidget(), tool->findChild<QWidget*>("cmdAboutClose"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    EXPECT_FALSE(tool->isVisible());
    session_->setFormVisible(kToolForm, true);
    session_->setFormVisible(kToolForm, true);  // no second window
    EXPECT_EQ(session_->widget(kToolForm), tool);
    EXPECT_TRUE(tool->isVisible());
    // Closing it from its title bar hides it; the program goes on.
    tool->close();
    EXPECT_FALSE(tool->isVisible());
    EXPECT_FALSE(session_->ended());
    EXPECT_EQ(log_.events, (Events{"click cmdTool", "tool click cmdAboutClose"}));
}

TEST_F(QtBackend, EndClosesEveryWindowAndDeliversNoFurtherEvent) {
    session_->setFormVisible(kToolForm, true);
    action("mnuExit")->trigger();
    EXPECT_TRUE(session_->ended());
    EXPECT_FALSE(top_->isVisible());
    EXPECT_FALSE(session_->widget(kToolForm)->isVisible());
    as<QAbstractButton>("cmdOne")->click();
    action("mnuGive")->trigger();
    session_->setFormVisible(kToolForm, true);
    EXPECT_FALSE(session_->widget(kToolForm)->isVisible());
    EXPECT_EQ(log_.events, (Events{"menu mnuExit"}));
    EXPECT_EQ(session_->run(), 0);  // returns at once after the end
}

TEST(QtBackendStart, ClosingTheStartUpWindowEndsTheProgram) {
    EventLog log;
    Session session(testProject(log));
    session.openStartupForm();
    EXPECT_EQ(log.events, (Events{"bind", "load"}));
    session.widget("frmTest")->close();
    EXPECT_TRUE(session.ended());
}

TEST(QtBackendStart, LoadArrivesAfterBindAndBeforeTheWindowIsShown) {
    // Record, as the window is shown, what the form had heard by then.
    struct ShowWatch final : QObject {
        EventLog* log = nullptr;
        Events atShow;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && watched->objectName() == "frmTest") {
                atShow = log->events;
            }
            return false;
        }
    } watch;
    EventLog log;
    watch.log = &log;
    QApplication::instance()->installEventFilter(&watch);
    Session session(testProject(log));
    session.openStartupForm();
    QApplication::instance()->removeEventFilter(&watch);
    EXPECT_EQ(watch.atShow, (Events{"bind", "load"}));
    EXPECT_TRUE(session.widget("frmTest")->isVisible());
}

// That a text box's new text reaches assistive technology is checked end to end.
TEST_F(QtBackend, AssistiveTechnologyReadsTheCaptionsAsNames) {
    EXPECT_EQ(control("cmdOne")->accessibleName(), "One");
    EXPECT_EQ(control("lblGuess")->accessibleName(), "Enter your guess:");
    EXPECT_EQ(control("fraGroup")->accessibleName(), "Group");
    EXPECT_EQ(control("txtResult")->accessibleName(), "Result");
    window().setCaption(controlId(spec(), "cmdG11"), "1&0x10");
    EXPECT_EQ(control("cmdG11")->accessibleName(), "10x10");
    EXPECT_EQ(withoutAccessMarks("E&xit && &More"), "Exit & More");
}

}  // namespace
}  // namespace sumora::toolkit::qt::testing
