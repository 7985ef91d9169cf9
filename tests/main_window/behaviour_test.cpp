// What the user sees after clicks, menu commands by access key and typed guesses. Expected
// texts are written out here; they are not asked of the engine.

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <array>
#include <string>

#include "tests/main_window/main_window_fixture.h"
#include "ui/about_window/about_window_layout.h"

namespace sumora::tests {
namespace {

using Behaviour = MainWindowTest;

// One row per operation. The pair 10x1 and 1x10 shows which operand is the row: subtraction must
// give 9 for one and -9 for the other, so swapped operands cannot pass.
struct OperationCase {
    const char* option;
    const char* title;
    char symbol;
    const char* answer3x7;
    const char* answer10x1;
    const char* answer1x10;
};

// Answers that are not negative begin with a space where the minus would stand, and a quotient
// below one has no zero before its point: 3/7 is " .4285714".
const std::array<OperationCase, 4> kOperations{{
    {"optAddition", "Sumora - Addition", '+', " 10", " 11", " 11"},
    {"optSubtract", "Sumora - Subtraction", '-', "-4", " 9", "-9"},
    {"optMult", "Sumora - Multiplication", 'x', " 21", " 10", " 10"},
    {"optDiv", "Sumora - Division", '/', " .4285714", " 10", " .1"},
}};

// Chosen in an order that leaves every option once and comes back to Addition last.
TEST_F(Behaviour, OptionSetsTitleAndHundredCaptionsAndTheRowIsTheLeftOperand) {
    for (const std::size_t index : {1U, 3U, 2U, 0U}) {
        const OperationCase& operation = kOperations[index];
        SCOPED_TRACE(operation.option);
        click(operation.option);
        // Stops here if the click did not select the option, before the hundred caption checks
        // would each fail for the same reason.
        ASSERT_TRUE(option(operation.option)->isChecked());
        EXPECT_EQ(top()->windowTitle(), operation.title);
        for (int row = 1; row <= 10; ++row) {
            for (int column = 1; column <= 10; ++column) {
                const std::string name = "cmd" + std::to_string(row) + "x" + std::to_string(column);
                EXPECT_EQ(button(name)->text().toStdString(),
                          std::to_string(row) + operation.symbol + std::to_string(column));
            }
        }
        click("cmd3x7");
        EXPECT_EQ(result(), operation.answer3x7);
        click("cmd10x1");
        EXPECT_EQ(result(), operation.answer10x1);
        click("cmd1x10");
        EXPECT_EQ(result(), operation.answer1x10);
        // Mode 1 is the give mode; choosing an operation must not leave it.
        EXPECT_EQ(form_.mode(), 1);
    }
}

// Nothing is chosen first, so this pins the starting state: Addition, give mode and a disabled,
// empty guess box.
TEST_F(Behaviour, ClickRightAfterStartShowsTheSum) {
    click("cmd3x7");
    EXPECT_EQ(result(), " 10");
    EXPECT_FALSE(edit("txtYourGuess")->isEnabled());
    EXPECT_EQ(guess(), "");
    // Calculate works with the operation now chosen, so asked directly it must agree with what the
    // click displayed.
    EXPECT_EQ(form_.Calculate(3, 7), " 10");
}

// Only a grid click writes a new result here. The 13 from 10+3 outlives the switch to Division,
// and 3.333333 outlives the switch to Subtraction, where 10-3 would be 7.
TEST_F(Behaviour, ResultStaysWhenTheOperationChanges) {
    click("cmd10x3");
    ASSERT_EQ(result(), " 13");
    click("optDiv");
    EXPECT_EQ(result(), " 13");
    click("cmd10x3");
    EXPECT_EQ(result(), " 3.333333");
    click("optSubtract");
    EXPECT_EQ(result(), " 3.333333");
}

// The four things are the two check marks, whether the guess box is enabled, and mode(), which is
// 0 for figuring and 1 for giving. Each command is chosen twice, because a handler that toggled
// the marks would pass the first time and fail the second.
TEST_F(Behaviour, ModeCommandsSetTheFourThingsInEitherState) {
    chooseMenu(Qt::Key_M, Qt::Key_F);
    EXPECT_FALSE(menuItem("mnuGive")->isChecked());
    EXPECT_TRUE(menuItem("mnuFigure")->isChecked());
    EXPECT_TRUE(edit("txtYourGuess")->isEnabled());
    EXPECT_EQ(form_.mode(), 0);
    chooseMenu(Qt::Key_M, Qt::Key_F);
    EXPECT_TRUE(menuItem("mnuFigure")->isChecked()) << "choosing it again keeps the mark";
    EXPECT_EQ(form_.mode(), 0);
    chooseMenu(Qt::Key_M, Qt::Key_G);
    EXPECT_TRUE(menuItem("mnuGive")->isChecked());
    EXPECT_FALSE(menuItem("mnuFigure")->isChecked());
    EXPECT_FALSE(edit("txtYourGuess")->isEnabled());
    EXPECT_EQ(form_.mode(), 1);
    chooseMenu(Qt::Key_M, Qt::Key_G);
    EXPECT_TRUE(menuItem("mnuGive")->isChecked());
    EXPECT_EQ(top()->windowTitle(), "Sumora - Addition");
}

// One typed 10 is carried through the whole test: it is right for 3+7 and 2+8 and wrong for 3+8.
// The verdict changes with the button clicked, never with the mode switch alone.
TEST_F(Behaviour, GuessSurvivesModeSwitchesAndIsJudgedAgain) {
    chooseMenu(Qt::Key_M, Qt::Key_F);
    click("txtYourGuess");
    type("10");
    click("cmd3x7");
    EXPECT_EQ(result(), "Right!");
    click("cmd3x8");
    EXPECT_EQ(result(), "Try Again!");
    EXPECT_EQ(guess(), "10");

    chooseMenu(Qt::Key_M, Qt::Key_G);
    EXPECT_EQ(guess(), "10");
    EXPECT_FALSE(edit("txtYourGuess")->isEnabled());
    EXPECT_EQ(result(), "Try Again!");
    // The same button that judged the guess a moment ago now writes its answer, 11, since the mode
    // is read at the click.
    click("cmd3x8");
    EXPECT_EQ(result(), " 11") << "the greyed guess has no effect in give mode";

    chooseMenu(Qt::Key_M, Qt::Key_F);
    EXPECT_EQ(guess(), "10");
    click("cmd2x8");
    EXPECT_EQ(result(), "Right!");
    click("txtYourGuess");
    // Home puts the cursor before the text, so the added zero makes 010. It equals 10 as a number
    // but not as text, and the guess is judged as text.
    QTest::keyClick(edit("txtYourGuess"), Qt::Key_Home);
    QTest::keyClicks(edit("txtYourGuess"), "0");
    ASSERT_EQ(guess(), "010");
    click("cmd3x7");
    EXPECT_EQ(result(), "Try Again!");
}

TEST_F(Behaviour, VerdictsOnTypedGuesses) {
    chooseMenu(Qt::Key_M, Qt::Key_F);
    struct Case {
        const char* option;
        const char* button;
        const char* guess;
        const char* verdict;
    };
    // Spaces around a guess are ignored, but a leading zero is not: "  7   " is right for 3+4 and
    // "07" is wrong. An empty guess is judged like any other wrong one.
    for (const Case& c : std::array<Case, 8>{{
             {"optAddition", "cmd3x4", "", "Try Again!"},
             {"optAddition", "cmd3x4", "  7   ", "Right!"},
             {"optAddition", "cmd3x4", "07", "Try Again!"},
             {"optSubtract", "cmd1x10", "-9", "Right!"},
             {"optSubtract", "cmd1x10", "9", "Try Again!"},
             {"optDiv", "cmd1x2", ".5", "Right!"},
             {"optDiv", "cmd1x2", "0.5", "Try Again!"},
             {"optMult", "cmd10x10", "100", "Right!"},
         }}) {
        SCOPED_TRACE(std::string(c.button) + " guess '" + c.guess + "'");
        click(c.option);
        // All cases share one window, so the guess of the case before must be emptied before the
        // next is typed.
        click("cmdClear");
        click("txtYourGuess");
        type(c.guess);
        // Makes sure the keys arrived as written, so that the verdict below belongs to this guess.
        ASSERT_EQ(guess(), c.guess);
        click(c.button);
        EXPECT_EQ(result(), c.verdict);
        EXPECT_EQ(guess(), c.guess) << "the guess stays for the next click";
    }
}

TEST_F(Behaviour, ClearEmptiesBothBoxesInEitherMode) {
    chooseMenu(Qt::Key_M, Qt::Key_F);
    click("txtYourGuess");
    type("12");
    click("cmd3x9");
    ASSERT_EQ(result(), "Right!");
    click("cmdClear");
    EXPECT_EQ(result(), "");
    EXPECT_EQ(guess(), "");
    EXPECT_TRUE(edit("txtYourGuess")->isEnabled());
    EXPECT_EQ(form_.mode(), 0);

    type("5");
    chooseMenu(Qt::Key_M, Qt::Key_G);
    click("optMult");
    click("cmd4x4");
    // Fills the result again first, so that the Clear below has something to remove in give mode.
    ASSERT_EQ(result(), " 16");
    click("cmdClear");
    EXPECT_EQ(result(), "");
    EXPECT_EQ(guess(), "") << "the disabled guess box is emptied too";
    EXPECT_FALSE(edit("txtYourGuess")->isEnabled());
    EXPECT_EQ(form_.mode(), 1);
    EXPECT_EQ(top()->windowTitle(), "Sumora - Multiplication");
    EXPECT_EQ(button("cmd4x4")->text(), "4x4");
    // A second Clear on boxes that are already empty must leave them empty.
    click("cmdClear");
    EXPECT_EQ(result(), "");
    EXPECT_EQ(guess(), "");
}

TEST_F(Behaviour, ExitButtonEndsTheProgram) {
    click("cmdExit");
    EXPECT_TRUE(session_.ended());
    EXPECT_FALSE(top()->isVisible());
}

TEST_F(Behaviour, ExitFromTheMenuEndsTheProgramWithAboutOpen) {
    chooseMenu(Qt::Key_H, Qt::Key_A);
    ASSERT_NE(session_.widget(about_window::kFormName), nullptr);
    ASSERT_TRUE(session_.widget(about_window::kFormName)->isVisible());
    // The About window may hold the focus after opening. The menu is reached by access keys, which
    // go to the active window, so the main window must be active before Exit is chosen.
    top()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top()));
    chooseMenu(Qt::Key_M, Qt::Key_X);
    EXPECT_TRUE(session_.ended());
    EXPECT_FALSE(top()->isVisible());
    EXPECT_FALSE(session_.widget(about_window::kFormName)->isVisible());
}

TEST_F(Behaviour, AboutShowsTheAboutWindowAndChangesNothingHere) {
    click("cmd2x2");
    // A null widget means the form has not been built; the same lookup after the menu command must
    // find it.
    EXPECT_EQ(session_.widget(about_window::kFormName), nullptr) << "built only when first shown";
    chooseMenu(Qt::Key_H, Qt::Key_A);
    ASSERT_NE(session_.widget(about_window::kFormName), nullptr);
    EXPECT_TRUE(session_.widget(about_window::kFormName)->isVisible());
    EXPECT_TRUE(top()->isVisible());
    EXPECT_EQ(result(), " 4");
    EXPECT_EQ(form_.mode(), 1);
    click("cmd2x3");
    EXPECT_EQ(result(), " 5") << "the main window stays usable";
}

// Closing from the title bar ends the program like Exit.
TEST_F(Behaviour, ClosingTheWindowEndsTheProgram) {
    // close() returns true only when the window accepts the close event, so a handler that refused
    // it would fail here.
    EXPECT_TRUE(top()->close());
    EXPECT_TRUE(session_.ended());
}

// Text that typing cannot make, pasted into the guess box: judged, never refused.
TEST_F(Behaviour, BadGuessesEarnTryAgain) {
    chooseMenu(Qt::Key_M, Qt::Key_F);
    struct Case {
        const char* what;
        QString text;
    };
    // Each text contains ten in some form, and 3+7 is 10, so a judge that converted digits or
    // dropped stray characters would wrongly answer "Right!". The tab and the no-break space show
    // that only plain spaces are trimmed. The nul is added as a QChar because fromUtf8 on a C
    // string would stop at it.
    for (const Case& c : std::array<Case, 7>{{
             {"full-width digits", QString::fromUtf8("\xEF\xBC\x91\xEF\xBC\x90")},
             {"no-break space", QString::fromUtf8("10\xC2\xA0")},
             {"accented letters", QString::fromUtf8("d\xC3\xA9j\xC3\xA0 10")},
             {"tab", QStringLiteral("\t10")},
             {"nul", QString(QChar(0)) + QStringLiteral("10")},
             {"escape and bell", QStringLiteral("10\x1b\x07")},
             {"emoji", QString::fromUtf8("10\xF0\x9F\x98\x80")},
         }}) {
        SCOPED_TRACE(c.what);
        paste(c.text);
        // Also shows that the paste replaced the text of the case before rather than adding to it.
        ASSERT_EQ(edit("txtYourGuess")->text(), c.text) << "the paste went in unchanged";
        click("cmd3x7");
        EXPECT_EQ(result(), "Try Again!");
    }
}

// How long such a click takes is measured by bench/main_window_bench, not asserted here.
TEST_F(Behaviour, MillionCharacterGuessIsJudgedTryAgain) {
    chooseMenu(Qt::Key_M, Qt::Key_F);
    const QString million(1'000'000, QLatin1Char('1'));
    paste(million);
    // A QLineEdit holds 32767 characters by default and cuts off the rest, so this passes only if
    // the guess box has a higher limit.
    ASSERT_EQ(edit("txtYourGuess")->text().size(), 1'000'000);
    click("cmd3x7");
    EXPECT_EQ(result(), "Try Again!");
    EXPECT_EQ(edit("txtYourGuess")->text().size(), 1'000'000) << "the guess stays in its box";
}

}  // namespace
}  // namespace sumora::tests
