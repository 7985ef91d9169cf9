// A long seeded walk of user actions. After every action the window must keep its two
// invariants, and the result box must hold what the drill rule gives for the window's state
// at the last grid click (or nothing after Clear).

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/drill.h"
#include "tests/main_window/main_window_fixture.h"
#include "ui/about_window/about_window_layout.h"

namespace sumora::tests {
namespace {

using engine::Operation;

struct OperationFace {
    const char* option = nullptr;
    Operation operation = Operation::Addition;
    const char* title = nullptr;
    QChar symbol;
};

const std::array<OperationFace, 4> kFaces{{
    {"optAddition", Operation::Addition, "Sumora - Addition", u'+'},
    {"optSubtract", Operation::Subtraction, "Sumora - Subtraction", u'-'},
    {"optMult", Operation::Multiplication, "Sumora - Multiplication", u'x'},
    {"optDiv", Operation::Division, "Sumora - Division", u'/'},
}};

enum class Action {
    GridClick,
    ChooseOperation,
    FigureAnswers,
    GiveAnswers,
    TypeGuess,
    DeleteFromGuess,
    Clear,
    ShowAbout,
    HideAbout,
};

// Relative weights: mostly grid clicks and typing, now and then everything else.
constexpr std::array<int, 9> kWeights{40, 2, 3, 3, 16, 8, 8, 1, 1};

class RandomWalk : public MainWindowTest {
  protected:
    RandomWalk() {
        for (std::size_t face = 0; face < kFaces.size(); ++face) {
            options_[face] = option(kFaces[face].option);
        }
        for (int row = 1; row <= 10; ++row) {
            for (int column = 1; column <= 10; ++column) {
                grid_[static_cast<std::size_t>((row - 1) * 10 + column - 1)] =
                    button("cmd" + std::to_string(row) + "x" + std::to_string(column));
            }
        }
        for (std::size_t face = 0; face < kFaces.size(); ++face) {
            for (std::size_t i = 0; i < grid_.size(); ++i) {
                captions_[face][i] =
                    QString::number(i / 10 + 1) + kFaces[face].symbol + QString::number(i % 10 + 1);
            }
        }
        guessBox_ = edit("txtYourGuess");
        // The walk checks states, not pixels: drawing is left out to keep a hundred thousand
        // actions quick, and every event still goes through the real controls.
        window_.clientArea()->setUpdatesEnabled(false);
        for (const char* menu : {"mnuMode", "mnuHelp"}) {
            menuItem(menu)->menu()->setUpdatesEnabled(false);
        }
        resultBox_ = edit("txtResult");
        give_ = menuItem("mnuGive");
        figure_ = menuItem("mnuFigure");
    }

    // The user goes back to the main window (here without the delay of a mouse click on it):
    // its keys reach it only while it is the active window.
    void returnToMainWindow() const {
        top()->activateWindow();
        for (int round = 0; round < 100 && QApplication::activeWindow() != top(); ++round) {
            QCoreApplication::processEvents();
        }
        if (QApplication::activeWindow() != top()) {
            throw std::runtime_error("the main window did not become active again");
        }
    }

    // The operation whose option button is chosen; fails unless exactly one is.
    [[nodiscard]] std::optional<std::size_t> chosenFace() const {
        std::optional<std::size_t> chosen;
        for (std::size_t face = 0; face < kFaces.size(); ++face) {
            if (options_[face]->isChecked()) {
                if (chosen) {
                    return std::nullopt;
                }
                chosen = face;
            }
        }
        return chosen;
    }

    // Empty when all is well, otherwise what is wrong.
    [[nodiscard]] std::string check(const std::string& expectedResult) const {
        const int mode = form_.mode();
        const bool giving = give_->isChecked() && !figure_->isChecked() && !guessBox_->isEnabled();
        const bool figuring = !give_->isChecked() && figure_->isChecked() && guessBox_->isEnabled();
        if (!((mode == 1 && giving) || (mode == 0 && figuring))) {
            return "Mode " + std::to_string(mode) + " disagrees with the check marks or guess box";
        }
        const std::optional<std::size_t> face = chosenFace();
        if (!face) {
            return "not exactly one option button chosen";
        }
        if (top()->windowTitle() != QString::fromUtf8(kFaces[*face].title)) {
            return "title " + top()->windowTitle().toStdString();
        }
        for (std::size_t i = 0; i < grid_.size(); ++i) {
            if (grid_[i]->text() != captions_[*face][i]) {
                return "caption " + grid_[i]->text().toStdString() + " under " +
                       kFaces[*face].title;
            }
        }
        if (resultBox_->isEnabled()) {
            return "the result box was enabled";
        }
        if (resultBox_->text().toStdString() != expectedResult) {
            return "result '" + resultBox_->text().toStdString() + "', expected '" +
                   expectedResult + "'";
        }
        return {};
    }

    // What the drill gives for a click on row, column in the window's present state, with the
    // mode read from the check marks.
    [[nodiscard]] std::string rule(int row, int column) const {
        const int mode = give_->isChecked() ? engine::kGiveAnswers : engine::kFigureAnswers;
        const std::optional<std::size_t> face = chosenFace();
        return engine::drillResult(
            mode, face ? std::optional(kFaces[*face].operation) : std::nullopt,
            static_cast<std::int16_t>(row), static_cast<std::int16_t>(column),
            guessBox_->text().toStdString());
    }

    // The answer of a grid button under the chosen operation, without the leading space.
    [[nodiscard]] std::string answerTyped(std::size_t cell) const {
        const std::optional<std::size_t> face = chosenFace();
        std::string answer = engine::drillResult(
            engine::kGiveAnswers, face ? std::optional(kFaces[*face].operation) : std::nullopt,
            static_cast<std::int16_t>(cell / 10 + 1), static_cast<std::int16_t>(cell % 10 + 1), "");
        return answer.substr(answer.find_first_not_of(' ') == std::string::npos
                                 ? answer.size()
                                 : answer.find_first_not_of(' '));
    }

    std::array<QRadioButton*, 4> options_{};
    std::array<QPushButton*, 100> grid_{};
    // "A", the symbol, "B" for every operation and button, in row order.
    std::array<std::array<QString, 100>, 4> captions_;
    QLineEdit* guessBox_ = nullptr;
    QLineEdit* resultBox_ = nullptr;
    QAction* give_ = nullptr;
    QAction* figure_ = nullptr;
};

TEST_F(RandomWalk, HundredThousandActionsKeepTheInvariantsAndTheRule) {
    constexpr int kActions = 100'000;
    constexpr std::uint32_t kSeed = 20261216;
    std::mt19937 random(kSeed);  // NOLINT(bugprone-random-generator-seed): a failure repeats
    std::discrete_distribution<int> pickAction(kWeights.begin(), kWeights.end());
    std::uniform_int_distribution<int> pickCell(0, 99);
    std::uniform_int_distribution<int> pickFace(0, 3);
    std::uniform_int_distribution<int> pickLength(1, 3);
    // Digits, point, minus and space make right guesses now and then; "x" never does.
    const std::string alphabet = "0123456789 .-x";
    std::uniform_int_distribution<std::size_t> pickChar(0, alphabet.size() - 1);

    std::bernoulli_distribution coin(0.5);
    std::size_t answeredCell = 0;
    std::string expected;
    std::array<int, kWeights.size()> counts{};
    int rightVerdicts = 0;
    QElapsedTimer timer;
    timer.start();
    for (int step = 0; step < kActions; ++step) {
        const auto action = static_cast<Action>(pickAction(random));
        ++counts[static_cast<std::size_t>(action)];
        switch (action) {
            case Action::GridClick: {
                // Half the time the button whose answer was typed last, as a player would.
                const auto cell =
                    coin(random) ? answeredCell : static_cast<std::size_t>(pickCell(random));
                const int row = static_cast<int>(cell / 10) + 1;
                const int column = static_cast<int>(cell % 10) + 1;
                expected = rule(row, column);
                rightVerdicts += expected == engine::kRight ? 1 : 0;
                QTest::mouseClick(grid_[cell], Qt::LeftButton);
                break;
            }
            case Action::ChooseOperation:
                QTest::mouseClick(options_[static_cast<std::size_t>(pickFace(random))],
                                  Qt::LeftButton);
                break;
            case Action::FigureAnswers:
                chooseMenu(Qt::Key_M, Qt::Key_F);
                break;
            case Action::GiveAnswers:
                chooseMenu(Qt::Key_M, Qt::Key_G);
                break;
            case Action::TypeGuess: {
                // A click on a disabled box neither focuses it nor lets typing in.
                QTest::mouseClick(guessBox_, Qt::LeftButton);
                std::string text;
                if (coin(random)) {
                    for (int n = pickLength(random); n > 0; --n) {
                        text += alphabet[pickChar(random)];
                    }
                } else {
                    // In place of what the box holds: the answer of some button, as the player
                    // thinks it under the chosen operation, perhaps with spaces around.
                    QTest::keyClick(guessBox_, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClick(guessBox_, Qt::Key_Backspace);
                    answeredCell = static_cast<std::size_t>(pickCell(random));
                    text = answerTyped(answeredCell);
                    text.insert(0, static_cast<std::size_t>(pickLength(random) - 1), ' ');
                }
                QTest::keyClick(guessBox_, Qt::Key_End);
                const QString before = guessBox_->text();
                QTest::keyClicks(guessBox_, QString::fromStdString(text));
                const QString after =
                    guessBox_->isEnabled() ? before + QString::fromStdString(text) : before;
                if (guessBox_->text() != after) {
                    FAIL() << "step " << step << ": typing '" << text << "' gave '"
                           << guessBox_->text().toStdString() << "'";
                }
                break;
            }
            case Action::DeleteFromGuess:
                QTest::mouseClick(guessBox_, Qt::LeftButton);
                QTest::keyClick(guessBox_, Qt::Key_End);
                QTest::keyClick(guessBox_, Qt::Key_Backspace);
                break;
            case Action::Clear:
                QTest::mouseClick(control("cmdClear"), Qt::LeftButton);
                expected.clear();
                break;
            case Action::ShowAbout:
                chooseMenu(Qt::Key_H, Qt::Key_A);
                if (session_.widget(about_window::kFormName) == nullptr ||
                    !session_.widget(about_window::kFormName)->isVisible()) {
                    FAIL() << "step " << step << ": About did not show the About window";
                }
                returnToMainWindow();
                break;
            case Action::HideAbout:
                if (toolkit::qt::FormWindow* about = session_.window(about_window::kFormName)) {
                    QTest::mouseClick(
                        about->control(toolkit::controlId(
                            session_.form(about_window::kFormName)->layout(), "cmdAboutClose")),
                        Qt::LeftButton);
                    if (about->widget()->isVisible()) {
                        FAIL() << "step " << step << ": Ok did not hide the About window";
                    }
                    returnToMainWindow();
                }
                break;
        }
        if (const std::string wrong = check(expected); !wrong.empty()) {
            FAIL() << "step " << step << " (action " << static_cast<int>(action) << "): " << wrong;
        }
        // Between events the program's loop draws what changed; here it does so now and then,
        // so that posted updates do not pile up.
        if (step % 64 == 63) {
            QCoreApplication::processEvents();
        }
        if (session_.ended()) {
            FAIL() << "step " << step << " ended the program";
        }
    }
    const qint64 elapsed = timer.elapsed();
    std::string summary;
    for (const int count : counts) {
        summary += ' ';
        summary += std::to_string(count);
    }
    RecordProperty("actions", kActions);
    RecordProperty("milliseconds", static_cast<int>(elapsed));
    std::cout << "random walk: " << kActions << " actions in " << elapsed
              << " ms (by kind:" << summary << "; " << rightVerdicts << " right verdicts)\n";
    for (const int count : counts) {
        EXPECT_GT(count, 0) << "every kind of action was tried";
    }
    EXPECT_GT(rightVerdicts, 0) << "figure mode met right guesses too";
}

}  // namespace
}  // namespace sumora::tests
