// The main window on Qt's offscreen platform: the time from a grid button's click event to the
// new text in txtResult, and the time of an operation change (the title and a hundred captions).
// Goals: under 50 us a click, under 50 ms a click that judges a million-character guess, under
// 1 ms an operation change. Reported, never asserted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <stdexcept>
#include <string>

#include "app/project/project_description.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/toolkit/qt/form_window.h"
#include "ui/toolkit/qt/session.h"

namespace {

using sumora::main_window::kFormName;
using sumora::toolkit::controlId;
using sumora::toolkit::qt::FormWindow;
using sumora::toolkit::qt::Session;

FormWindow& openStartupWindow(Session& session) {
    session.openStartupForm();
    FormWindow* window = session.window(kFormName);
    if (window == nullptr) {
        throw std::runtime_error("the main window was not built");
    }
    return *window;
}

// The program's main window, shown and active, as the user meets it.
class MainWindow {
  public:
    MainWindow()
        : session_(sumora::app::projectDescription()),
          window_(&openStartupWindow(session_)),
          spec_(&session_.form(kFormName)->layout()) {
        window_->widget()->activateWindow();
        if (!QTest::qWaitForWindowActive(window_->widget())) {
            throw std::runtime_error("the main window did not become active");
        }
    }

    [[nodiscard]] QWidget* control(const char* name) const {
        return window_->control(controlId(*spec_, name));
    }
    [[nodiscard]] sumora::toolkit::Form& form() const { return *session_.form(kFormName); }
    [[nodiscard]] sumora::toolkit::ControlId id(const char* name) const {
        return controlId(*spec_, name);
    }

  private:
    Session session_;
    FormWindow* window_;
    const sumora::toolkit::WindowSpec* spec_;
};

// Between two clicks the program's event loop draws what the first one changed. Here that
// happens outside the timed part; left pending, it would be drawn inside the next click (Qt
// draws a pressed button at once, and with it everything else waiting to be drawn).
void drawPending(benchmark::State& state) {
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

// Figure mode, chosen by its access keys, with the guess in the box; drawn before any click.
void figureAnswers(const MainWindow& window, const QString& guess) {
    QTest::keyClick(window.control("cmd1x1"), Qt::Key_M, Qt::AltModifier);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_F);
    qobject_cast<QLineEdit*>(window.control("txtYourGuess"))->setText(guess);
    QCoreApplication::processEvents();
}

// Press and release on cmd3x7 (the button paints itself pressed, as on screen), then the
// handler's Calculate and the new result text, which must read `expected`.
void clickRepeatedly(benchmark::State& state, const MainWindow& window, const QString& expected) {
    QWidget* button = window.control("cmd3x7");
    const auto* result = qobject_cast<QLineEdit*>(window.control("txtResult"));
    for (auto _ : state) {
        QTest::mouseClick(button, Qt::LeftButton);
        benchmark::DoNotOptimize(result->text().size());
        drawPending(state);
    }
    if (result->text() != expected) {
        const std::string message = "the click wrote \"" + result->text().toStdString() + "\"";
        state.SkipWithError(message.c_str());
    }
}

void gridClickGive(benchmark::State& state) {
    const MainWindow window;
    clickRepeatedly(state, window, QStringLiteral(" 10"));
}
BENCHMARK(gridClickGive)->Unit(benchmark::kMicrosecond);

// Figure mode reads and judges the guess as well.
void gridClickFigure(benchmark::State& state) {
    const MainWindow window;
    figureAnswers(window, QStringLiteral("10"));
    clickRepeatedly(state, window, QStringLiteral("Right!"));
}
BENCHMARK(gridClickFigure)->Unit(benchmark::kMicrosecond);

// A pasted million characters: the click reads the whole box and trims it before judging.
void gridClickMillionCharacterGuess(benchmark::State& state) {
    const MainWindow window;
    figureAnswers(window, QString(1'000'000, QLatin1Char('1')));
    clickRepeatedly(state, window, QStringLiteral("Try Again!"));
}
BENCHMARK(gridClickMillionCharacterGuess)->Unit(benchmark::kMillisecond);

// Alternates Multiplication and Division, so that every click is a change.
void operationChange(benchmark::State& state) {
    const MainWindow window;
    const std::array<QWidget*, 2> options{window.control("optMult"), window.control("optDiv")};
    std::size_t next = 0;
    for (auto _ : state) {
        QTest::mouseClick(options[next], Qt::LeftButton);
        next = 1 - next;
        drawPending(state);
    }
    if (!qobject_cast<QRadioButton*>(options[1 - next])->isChecked()) {
        state.SkipWithError("the option click chose nothing");
    }
}
BENCHMARK(operationChange)->Unit(benchmark::kMicrosecond);

// The option buttons' handler alone, as the toolkit calls it once the group has changed: the
// title and the hundred captions. The difference to operationChange is Qt's own work on the
// click (the pressed button drawn at once, the group's exclusive toggling).
void operationChangeHandler(benchmark::State& state) {
    const MainWindow window;
    const std::array options{window.id("optMult"), window.id("optDiv")};
    std::size_t next = 0;
    for (auto _ : state) {
        window.form().click(options[next]);
        next = 1 - next;
        drawPending(state);
    }
}
BENCHMARK(operationChangeHandler)->Unit(benchmark::kMicrosecond);

// The offscreen platform notes every window operation it leaves out; they say nothing here.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support"))) {
        qt_message_output(type, context, text);
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietOffscreenNotes);
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
