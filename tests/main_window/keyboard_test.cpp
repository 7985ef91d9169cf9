// The keyboard through real key events: the tab order around the window, access keys, Enter,
// Space, Esc, the arrow keys in the grid and the option group and elsewhere, and where the focus
// goes when its control is disabled.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "tests/main_window/main_window_fixture.h"
#include "tests/main_window/tab_order.h"
#include "tests/support/button_waits.h"

namespace sumora::tests {
namespace {

using Keyboard = MainWindowTest;

// From cmd1x1 once around and back, forwards; then a few steps backwards across the wrap.
TEST_F(Keyboard, TabWalksThePlacesAndWraps) {
    for (const bool figure : {false, true}) {
        SCOPED_TRACE(figure ? "figure answers" : "give answers");
        if (figure) {
            chooseMenu(Qt::Key_M, Qt::Key_F);
            ASSERT_TRUE(edit("txtYourGuess")->isEnabled());
            control("cmd1x1")->setFocus(Qt::OtherFocusReason);
        }
        ASSERT_EQ(focused(), control("cmd1x1"));
        const std::vector<std::string> expected = mainWindowTabStops(figure);
        ASSERT_EQ(expected.size(), figure ? 107U : 106U);
        for (std::size_t step = 1; step <= expected.size(); ++step) {
            key(Qt::Key_Tab);
            ASSERT_NE(focused(), nullptr);
            ASSERT_EQ(focused()->objectName().toStdString(), expected[step % expected.size()])
                << "after " << step << " presses of Tab";
        }
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused()->objectName().toStdString(), figure ? "txtYourGuess" : "cmdClear");
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused()->objectName().toStdString(), figure ? "cmdClear" : "cmd10x2");
    }
}

// An access key's click may land a moment after the key (Qt presses a button for its shortcut as
// a short animation), so these wait for what it does.
TEST_F(Keyboard, AltCPressesClear) {
    click("cmd3x7");
    ASSERT_EQ(result(), " 10");
    key(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return result().empty(); }, 2000));
    EXPECT_FALSE(session_.ended());
}

TEST_F(Keyboard, AltXPressesExit) {
    key(Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return session_.ended(); }, 2000));
    EXPECT_FALSE(top()->isVisible());
}

// A letter without Alt is never an access key, whatever control has the focus.
TEST_F(Keyboard, PlainLettersPressNothing) {
    click("cmd3x7");
    ASSERT_EQ(result(), " 10");
    control("cmd5x5")->setFocus(Qt::OtherFocusReason);
    for (const Qt::Key letter : {Qt::Key_X, Qt::Key_C, Qt::Key_M, Qt::Key_H}) {
        key(letter);
    }
    // A letter that pressed a button would hold it down until its click lands.
    ASSERT_TRUE(waitForButtonsUp());
    EXPECT_EQ(result(), " 10");
    EXPECT_FALSE(session_.ended());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Esc presses nothing (there is no cancel button); Enter and Space press only the focused
// button (there is no default button).
TEST_F(Keyboard, EscNothingEnterAndSpaceTheFocusedButton) {
    chooseMenu(Qt::Key_M, Qt::Key_F);
    click("txtYourGuess");
    type("10");
    key(Qt::Key_Escape);
    key(Qt::Key_Return);
    EXPECT_EQ(guess(), "10");
    EXPECT_EQ(result(), "");
    EXPECT_FALSE(session_.ended());

    control("cmd3x7")->setFocus(Qt::OtherFocusReason);
    key(Qt::Key_Escape);
    EXPECT_EQ(result(), "");
    EXPECT_FALSE(session_.ended());
    key(Qt::Key_Return);
    EXPECT_EQ(result(), "Right!");
    control("cmd1x1")->setFocus(Qt::OtherFocusReason);
    key(Qt::Key_Space);
    EXPECT_EQ(result(), "Try Again!");
    control("cmd2x8")->setFocus(Qt::OtherFocusReason);
    key(Qt::Key_Enter);
    EXPECT_EQ(result(), "Right!");
    EXPECT_FALSE(session_.ended());
}

// Up, Down, Left and Right move across the grid by row and column and stop at its edges.
TEST_F(Keyboard, ArrowsMoveAcrossTheGridWithoutLeavingIt) {
    struct Move {
        Qt::Key key;
        const char* to;
    };
    const std::array<Move, 8> walk{{
        {Qt::Key_Left, "cmd1x1"},
        {Qt::Key_Up, "cmd1x1"},
        {Qt::Key_Right, "cmd1x2"},
        {Qt::Key_Down, "cmd2x2"},
        {Qt::Key_Down, "cmd3x2"},
        {Qt::Key_Left, "cmd3x1"},
        {Qt::Key_Up, "cmd2x1"},
        {Qt::Key_Right, "cmd2x2"},
    }};
    for (const Move& move : walk) {
        key(move.key);
        ASSERT_EQ(focused()->objectName().toStdString(), move.to);
    }
    control("cmd10x10")->setFocus(Qt::OtherFocusReason);
    for (const Qt::Key edge : {Qt::Key_Down, Qt::Key_Right}) {
        key(edge);
        EXPECT_EQ(focused(), control("cmd10x10"));
    }
    key(Qt::Key_Up);
    EXPECT_EQ(focused(), control("cmd9x10"));
    key(Qt::Key_Left);
    EXPECT_EQ(focused(), control("cmd9x9"));
    EXPECT_EQ(result(), "") << "moving the focus presses nothing";
}

// The arrows go round the option group in its tab order and choose as they go.
TEST_F(Keyboard, ArrowsGoRoundTheOperationsInTheirOrderAndChoose) {
    click("optAddition");
    struct Move {
        Qt::Key key;
        const char* to;
        const char* title;
    };
    const std::array<Move, 5> walk{{
        {Qt::Key_Right, "optSubtract", "Sumora - Subtraction"},
        {Qt::Key_Down, "optMult", "Sumora - Multiplication"},
        {Qt::Key_Left, "optSubtract", "Sumora - Subtraction"},
        {Qt::Key_Up, "optAddition", "Sumora - Addition"},
        {Qt::Key_Up, "optDiv", "Sumora - Division"},
    }};
    for (const Move& move : walk) {
        key(move.key);
        ASSERT_EQ(focused()->objectName().toStdString(), move.to);
        EXPECT_TRUE(window_.value(toolkit::controlId(spec_, move.to))) << move.to;
        EXPECT_EQ(top()->windowTitle().toStdString(), move.title);
    }
}

// On a button the arrows and the page keys do nothing at all; the focus stays.
TEST_F(Keyboard, ArrowsAndPageKeysOnAButtonOutsideTheGridDoNothing) {
    for (const char* name : {"cmdExit", "cmdClear"}) {
        control(name)->setFocus(Qt::OtherFocusReason);
        for (const Qt::Key k : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left,
                                Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End}) {
            key(k);
            ASSERT_EQ(focused(), control(name)) << name << " after key " << k;
        }
    }
    EXPECT_FALSE(session_.ended());
}

// Give Answer by keys while the guess box has the focus: the box is disabled, and the focus goes
// on as Tab would take it.
TEST_F(Keyboard, TheFocusLeavesTheGuessBoxWhenGiveAnswerDisablesIt) {
    chooseMenu(Qt::Key_M, Qt::Key_F);
    click("txtYourGuess");
    ASSERT_EQ(focused(), control("txtYourGuess"));
    chooseMenu(Qt::Key_M, Qt::Key_G);
    ASSERT_FALSE(edit("txtYourGuess")->isEnabled());
    EXPECT_EQ(focused(), control("cmd1x1"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), control("cmd1x2"));
}

}  // namespace
}  // namespace sumora::tests
