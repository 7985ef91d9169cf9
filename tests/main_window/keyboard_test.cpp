// The keyboard: the tab order around the window, access keys, Enter, Space, Esc and the arrow
// keys in the grid.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "tests/main_window/main_window_fixture.h"

namespace sumora::tests {
namespace {

// Places 0 to 110, one line per run of the window's tab-order table.
const std::vector<std::string> kTabPlaces{
    "txtResult",   "cmd1x1",   "cmd1x2",  "cmd1x3",   "cmd1x4",       "cmd1x5",  "cmd1x6",
    "cmd1x7",      "cmd1x8",   "cmd1x9",  "cmd2x1",   "cmd2x2",       "cmd2x3",  "cmd2x4",
    "cmd2x5",      "cmd2x6",   "cmd2x7",  "cmd2x8",   "cmd2x9",       "cmd3x1",  "optAddition",
    "optSubtract", "optMult",  "fraOper", "optDiv",   "lblResult",    "cmdExit", "cmd3x2",
    "cmd3x3",      "cmd3x4",   "cmd3x5",  "cmd3x6",   "cmd3x7",       "cmd3x8",  "cmd3x9",
    "cmd1x10",     "cmd2x10",  "cmd3x10", "cmd4x1",   "cmd4x2",       "cmd4x3",  "cmd4x4",
    "cmd4x5",      "cmd4x6",   "cmd4x7",  "cmd4x8",   "cmd4x9",       "cmd4x10", "cmd5x1",
    "cmd6x1",      "cmd7x1",   "cmd8x1",  "cmd9x1",   "cmd10x1",      "cmd5x10", "cmd5x9",
    "cmd5x8",      "cmd5x7",   "cmd5x6",  "cmd5x5",   "cmd5x4",       "cmd5x3",  "cmd5x2",
    "cmd6x10",     "cmd6x9",   "cmd6x8",  "cmd6x7",   "cmd6x6",       "cmd6x5",  "cmd6x4",
    "cmd6x3",      "cmd6x2",   "cmd7x10", "cmd7x9",   "cmd7x8",       "cmd7x7",  "cmd7x6",
    "cmd7x5",      "cmd7x4",   "cmd7x3",  "cmd7x2",   "cmd8x10",      "cmd8x9",  "cmd8x8",
    "cmd8x7",      "cmd8x6",   "cmd8x5",  "cmd8x4",   "cmd8x3",       "cmd8x2",  "cmd9x10",
    "cmd9x9",      "cmd9x8",   "cmd9x7",  "cmd9x6",   "cmd9x5",       "cmd9x4",  "cmd9x3",
    "cmd9x2",      "cmd10x10", "cmd10x9", "cmd10x8",  "cmd10x7",      "cmd10x6", "cmd10x5",
    "cmd10x4",     "cmd10x3",  "cmd10x2", "cmdClear", "txtYourGuess", "Label1",
};

// The places that Tab stops at: not the labels, not the frame, not a disabled text box.
std::vector<std::string> stops(bool guessEnabled) {
    std::vector<std::string> result;
    for (const std::string& name : kTabPlaces) {
        const bool passedOver = name == "txtResult" || name == "fraOper" || name == "lblResult" ||
                                name == "Label1" || (name == "txtYourGuess" && !guessEnabled);
        if (!passedOver) {
            result.push_back(name);
        }
    }
    return result;
}

using Keyboard = MainWindowTest;

TEST_F(Keyboard, LayoutGivesEveryControlItsPlace) {
    ASSERT_EQ(spec_.controls.size(), kTabPlaces.size());
    for (std::size_t place = 0; place < kTabPlaces.size(); ++place) {
        EXPECT_EQ(spec_.controls[toolkit::controlId(spec_, kTabPlaces[place])].tabPlace,
                  static_cast<int>(place))
            << kTabPlaces[place];
    }
}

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
        const std::vector<std::string> expected = stops(figure);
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

// An access key presses its button as a short animated click, so the result comes a moment
// later.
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
    QTest::qWait(300);  // longer than an access key's animated click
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

}  // namespace
}  // namespace sumora::tests
