// frmSumora's handlers with no display, on a recording window and program: what the user sees
// after each click and menu command, and what the form asks of the program. Answers come from
// the engine tests' oracle or are written out here, never asked of the engine.

#include "ui/main_window/frm_sumora.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/engine/oracle.h"
#include "tests/main_window/recorded_main_window.h"

namespace sumora::tests {
namespace {

namespace oracle = engine::oracle;
using Calls = std::vector<std::string>;

constexpr const char* kRight = "Right!";
constexpr const char* kTryAgain = "Try Again!";

// Builds a grid button's name with the row first: grid(3, 7) is "cmd3x7".
std::string grid(int row, int column) {
    return "cmd" + std::to_string(row) + "x" + std::to_string(column);
}

// x is the row and y the column, which makes the row the left operand.
std::string grid(const oracle::Exercise& e) {
    return grid(e.x, e.y);
}

const char* optionFor(engine::Operation operation) {
    switch (operation) {
        case engine::Operation::Addition:
            return "optAddition";
        case engine::Operation::Subtraction:
            return "optSubtract";
        case engine::Operation::Multiplication:
            return "optMult";
        case engine::Operation::Division:
            return "optDiv";
    }
    // Reached only for a value outside the four enumerators; the empty name then matches no
    // option.
    return "";
}

// The same answer written without the space that stands for its sign, as a user types it.
std::string typed(const std::string& answer) {
    // " 10" becomes "10", while "-4" is returned as it is. The answer must not be empty, because
    // front() needs a first character; the oracle's answers begin with a space or a minus.
    return answer.front() == ' ' ? answer.substr(1) : answer;
}

TEST(FrmSumora, LoadGivesAnswersAndLeavesTheWindowAsItsLayoutStarts) {
    RecordingApplication application;
    main_window::FrmSumora form{application};
    // The order matters: the window is built from the form, so the form cannot receive it in its
    // constructor and gets it through bind(), before load() runs.
    RecordingWindow window{form};
    form.bind(window);
    form.load();
    // With no call recorded, the values checked below are the window's own starting state and not
    // something load() wrote. A layout that started differently from the form's mode or operation
    // would show up here.
    EXPECT_TRUE(window.calls.empty()) << "Load changes nothing on the window";
    EXPECT_EQ(form.mode(), 1);

    EXPECT_EQ(window.title(), "Sumora - Addition");
    EXPECT_TRUE(window.isChosen("optAddition"));
    for (const char* other : {"optSubtract", "optMult", "optDiv"}) {
        EXPECT_FALSE(window.isChosen(other)) << other;
    }
    EXPECT_EQ(window.textOf("cmd3x7"), "3+7");
    EXPECT_TRUE(window.isChecked("mnuGive"));
    EXPECT_FALSE(window.isChecked("mnuFigure"));
    for (const char* box : {"txtYourGuess", "txtResult"}) {
        EXPECT_FALSE(window.isEnabled(box)) << box;
        EXPECT_EQ(window.textOf(box), "") << box;
    }

    window.click("cmd3x7");
    EXPECT_EQ(window.textOf("txtResult"), " 10");
    EXPECT_EQ(form.Calculate(3, 7), " 10");
    EXPECT_TRUE(application.calls.empty());
}

TEST(FrmSumora, EachOperationSetsTheTitleAndAllHundredCaptionsAndNothingElse) {
    struct Face {
        const char* option;
        const char* title;
        char symbol;
    };
    const std::array<Face, 4> faces{{
        {"optAddition", "Sumora - Addition", '+'},
        {"optSubtract", "Sumora - Subtraction", '-'},
        {"optMult", "Sumora - Multiplication", 'x'},
        {"optDiv", "Sumora - Division", '/'},
    }};
    RecordedMainWindow m;
    // Leaves 4+2 = 6 in the result box, so that an operation change which cleared or recalculated
    // it would be seen.
    m.window.click("cmd4x2");
    // Every option once, each time from another one, and back to Addition last.
    for (const std::size_t index : {1U, 3U, 2U, 0U}) {
        const Face& face = faces.at(index);
        SCOPED_TRACE(face.option);
        // Drops the calls recorded so far, so that the count below covers this one click.
        m.window.calls.clear();
        m.window.click(face.option);
        EXPECT_EQ(m.window.title(), face.title);
        for (int row = 1; row <= 10; ++row) {
            for (int column = 1; column <= 10; ++column) {
                EXPECT_EQ(m.window.textOf(grid(row, column)),
                          std::to_string(row) + face.symbol + std::to_string(column));
            }
        }
        // One title and 10 x 10 captions make 101. The exact count also catches a caption written
        // twice or an extra change that the text checks would miss.
        EXPECT_EQ(m.window.calls.size(), 101U) << "the title and the hundred captions, once each";
        EXPECT_EQ(m.window.textOf("txtResult"), " 6") << "the result stays";
        EXPECT_EQ(m.form.mode(), 1);
    }
    EXPECT_TRUE(m.application.calls.empty());
}

TEST(FrmSumora, GiveModeWritesTheAnswerOfTheRowAndColumn) {
    struct Case {
        const char* option;
        int row;
        int column;
        const char* answer;
    };
    // clang-format off
    const std::array<Case, 12> cases{{
        {"optAddition", 3,  7,  " 10"},
        {"optAddition", 10, 10, " 20"},
        {"optSubtract", 1,  10, "-9"},
        {"optSubtract", 10, 1,  " 9"},
        {"optSubtract", 5,  5,  " 0"},
        {"optMult",     3,  7,  " 21"},
        {"optMult",     10, 10, " 100"},
        {"optDiv",      2,  3,  " .6666667"},
        {"optDiv",      3,  7,  " .4285714"},
        {"optDiv",      1,  2,  " .5"},
        {"optDiv",      10, 3,  " 3.333333"},
        {"optDiv",      10, 5,  " 2"},
    }};
    // clang-format on
    RecordedMainWindow m;
    // The table covers the forms an answer can take: a minus or a space for the sign, zero with
    // its space, 2/3 rounded up in the seventh digit to .6666667, 10/3 with one digit before the
    // point, and 10/5 with no point at all.
    for (const Case& c : cases) {
        m.window.click(c.option);
        m.window.click(grid(c.row, c.column));
        EXPECT_EQ(m.window.textOf("txtResult"), c.answer)
            << c.option << " " << grid(c.row, c.column);
    }
}

TEST(FrmSumora, GiveModeAnswersEveryExerciseAsTheOracleWritesIt) {
    RecordedMainWindow m;
    // A guess left in the box counts for nothing in this mode.
    m.window.chooseMenu("mnuFigure");
    // 7 is the right answer to some of the exercises, such as 3+4, so a form that still judged
    // guesses would write a verdict instead of the number.
    m.window.type("txtYourGuess", "7");
    m.window.chooseMenu("mnuGive");
    for (const oracle::Exercise& e : oracle::allExercises()) {
        // The option is chosen again for every exercise, though it changes only after each
        // hundred; choosing the current one must do no harm.
        m.window.click(optionFor(e.operation));
        m.window.click(grid(e));
        const std::string answer = oracle::answer(e);
        EXPECT_EQ(m.window.textOf("txtResult"), answer) << oracle::caption(e);
        // Calculate is asked directly as well, so a wrong answer can be told from a right one that
        // was badly displayed.
        EXPECT_EQ(m.form.Calculate(e.x, e.y), answer) << oracle::caption(e);
    }
    // After 400 clicks in give mode the leftover guess must still be there.
    EXPECT_EQ(m.window.textOf("txtYourGuess"), "7");
}

TEST(FrmSumora, FigureModeJudgesEveryExerciseByItsAnswerText) {
    RecordedMainWindow m;
    m.window.chooseMenu("mnuFigure");
    for (const oracle::Exercise& e : oracle::allExercises()) {
        m.window.click(optionFor(e.operation));
        const std::string answer = oracle::answer(e);
        // The next column's answer, which differs in every row of every operation.
        const auto next = static_cast<std::int16_t>(e.y % 10 + 1);
        // The column wraps round, so 10 is followed by 1: for 3/7 the wrong guess is the answer to
        // 3/8, .375, and for 3/10 it is the answer to 3/1.
        const std::string other = oracle::answer({e.operation, e.x, next});
        struct Guess {
            std::string text;
            const char* verdict;
        };
        // Four guesses for each exercise: the answer with its sign space, the answer padded with
        // spaces, the neighbour's answer and the answer behind an extra zero. For 3+7 these are "
        // 10", "  10 ", "11" and "010". The last has the right value but the wrong text.
        for (const Guess& g :
             {Guess{answer, kRight}, Guess{"  " + typed(answer) + " ", kRight},
              Guess{typed(other), kTryAgain}, Guess{"0" + typed(answer), kTryAgain}}) {
            m.window.type("txtYourGuess", g.text);
            m.window.click(grid(e));
            EXPECT_EQ(m.window.textOf("txtResult"), g.verdict)
                << oracle::caption(e) << " guess '" << g.text << "'";
            // The recorded box holds just this guess, so typing here replaces the old text and
            // needs no Clear between guesses.
            EXPECT_EQ(m.window.textOf("txtYourGuess"), g.text) << "the guess stays";
        }
    }
}

TEST(FrmSumora, FigureModeComparesTheGuessAsText) {
    struct Case {
        const char* option;
        const char* button;
        const char* guess;
        const char* verdict;
    };
    // clang-format off
    const std::array<Case, 9> cases{{
        {"optAddition", "cmd3x4",  "",          kTryAgain},
        {"optAddition", "cmd3x4",  "  7   ",    kRight},
        {"optAddition", "cmd3x4",  "\t7",       kTryAgain},
        {"optAddition", "cmd3x4",  "07",        kTryAgain},
        {"optSubtract", "cmd1x10", "-9",        kRight},
        {"optSubtract", "cmd1x10", "9",         kTryAgain},
        {"optDiv",      "cmd1x2",  "0.5",       kTryAgain},
        {"optDiv",      "cmd3x7",  "0.43",      kTryAgain},
        {"optDiv",      "cmd3x7",  ".4285714",  kRight},
    }};
    // clang-format on
    RecordedMainWindow m;
    m.window.chooseMenu("mnuFigure");
    // The form is never cleared between cases, so a verdict must depend on the current operation,
    // button and guess alone. A tab is not trimmed as a space is, and for 3/7 the rounded 0.43 is
    // wrong because all seven digits are compared.
    for (const Case& c : cases) {
        m.window.click(c.option);
        m.window.type("txtYourGuess", c.guess);
        m.window.click(c.button);
        EXPECT_EQ(m.window.textOf("txtResult"), c.verdict)
            << c.button << " guess '" << c.guess << "'";
    }
}

TEST(FrmSumora, ModeMenuSetsTheCheckMarksTheGuessBoxAndTheMode) {
    struct Step {
        const char* item;
        bool figure;  // the mode that the marks, the guess box and mode() show afterwards
    };
    const std::array<Step, 5> steps{{
        {"mnuFigure", true},
        {"mnuFigure", true},  // chosen again, the mark stays
        {"mnuGive", false},
        {"mnuGive", false},
        {"mnuFigure", true},
    }};
    RecordedMainWindow m;
    // Puts 2+2 = 4 in the result box before the first switch, for the check after the loop.
    m.window.click("cmd2x2");
    // Exactly one of the two marks is set after each step, and the guess box is enabled only with
    // the figure mark. Steps that repeat an item catch a handler that toggles instead of setting.
    for (const Step& s : steps) {
        m.window.chooseMenu(s.item);
        EXPECT_EQ(m.window.isChecked("mnuFigure"), s.figure) << s.item;
        EXPECT_EQ(m.window.isChecked("mnuGive"), !s.figure) << s.item;
        EXPECT_EQ(m.window.isEnabled("txtYourGuess"), s.figure) << s.item;
        EXPECT_EQ(m.form.mode(), s.figure ? 0 : 1) << s.item;
    }
    // The mode changes neither the result nor the operation.
    EXPECT_EQ(m.window.textOf("txtResult"), " 4");
    EXPECT_EQ(m.window.title(), "Sumora - Addition");
    EXPECT_TRUE(m.application.calls.empty());
}

TEST(FrmSumora, ClearEmptiesBothBoxesAndKeepsTheMode) {
    RecordedMainWindow m;
    m.window.chooseMenu("mnuFigure");
    m.window.type("txtYourGuess", "12");
    m.window.click("cmd3x9");
    // Clear is tested on a filled result box; an empty one would pass without any handler.
    ASSERT_EQ(m.window.textOf("txtResult"), kRight);
    m.window.click("cmdClear");
    EXPECT_EQ(m.window.textOf("txtResult"), "");
    EXPECT_EQ(m.window.textOf("txtYourGuess"), "");
    EXPECT_TRUE(m.window.isEnabled("txtYourGuess"));
    EXPECT_EQ(m.form.mode(), 0);

    // In give mode the greyed guess box is emptied too.
    m.window.type("txtYourGuess", "5");
    m.window.chooseMenu("mnuGive");
    // Choosing another operation before the Clear lets the caption check below show that Clear
    // does not go back to Addition.
    m.window.click("optMult");
    m.window.click("cmd4x4");
    ASSERT_EQ(m.window.textOf("txtResult"), " 16");
    m.window.click("cmdClear");
    EXPECT_EQ(m.window.textOf("txtResult"), "");
    EXPECT_EQ(m.window.textOf("txtYourGuess"), "");
    EXPECT_FALSE(m.window.isEnabled("txtYourGuess"));
    EXPECT_EQ(m.form.mode(), 1);
    EXPECT_EQ(m.window.textOf("cmd4x4"), "4x4");
    EXPECT_TRUE(m.application.calls.empty());
}

TEST(FrmSumora, ExitEndsTheProgramAndAboutShowsTheAboutWindow) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each gets the
        // window of its own case as an argument.
        void (*act)(RecordingWindow&);
        Calls program;
    };
    const std::array<Case, 3> cases{{
        {"Exit button", [](RecordingWindow& w) { w.click("cmdExit"); }, {"end"}},
        {"Mode > Exit", [](RecordingWindow& w) { w.chooseMenu("mnuExit"); }, {"end"}},
        {"Help > About",
         [](RecordingWindow& w) { w.chooseMenu("mnuAbout"); },
         {"setFormVisible frmAbout true"}},
    }};
    for (const Case& c : cases) {
        // A new form, window and program for each case, so the recorded calls belong to one action
        // and an earlier "end" cannot count for a later case.
        RecordedMainWindow m;
        c.act(m.window);
        // The whole list is compared, so asking for the right thing twice fails too. Both ways to
        // exit must make the same single request.
        EXPECT_EQ(m.application.calls, c.program) << c.what;
        EXPECT_TRUE(m.window.calls.empty()) << c.what << " changes nothing in the main window";
    }
}

TEST(FrmSumora, LabelsTheFrameAndTheMenuTitlesDoNothing) {
    RecordedMainWindow m;
    // These controls can be clicked but have no effect; the clicks must neither fail nor reach
    // another control's handler.
    for (const char* control : {"Label1", "lblResult", "fraOper"}) {
        m.window.click(control);
    }
    for (const char* title : {"mnuMode", "mnuHelp"}) {
        m.window.chooseMenu(title);
    }
    // Checked once after all five actions: a single change to the window or request to the program
    // from any of them would be left in these lists.
    EXPECT_TRUE(m.window.calls.empty());
    EXPECT_TRUE(m.application.calls.empty());
}

}  // namespace
}  // namespace sumora::tests
