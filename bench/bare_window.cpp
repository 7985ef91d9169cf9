// The floor for start-up time and memory: a bare Qt Widgets window with the main window's title,
// client size, position and frame, and nothing in it. The start-up benchmark runs it beside
// Sumora.
//
// With --text it also shows one line of text in the toolkit's font: the floor of any window that
// draws text, which brings in the font configuration, the font database, one font and the text
// shaper, none of which the bare window needs.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "ui/toolkit/qt/fonts.h"
#include "ui/toolkit/twips.h"

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sumora"));
    const bool withText = QCoreApplication::arguments().contains(QStringLiteral("--text"));

    // The main window's client area and start position, in twips, through the same conversion.
    constexpr int kClientWidth = 7545;
    constexpr int kClientHeight = 6510;
    constexpr int kLeft = 1245;
    constexpr int kTop = 1755;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen != nullptr ? qRound(screen->logicalDotsPerInchY()) : 96;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Sumora - Addition"));
    window.resize(sumora::toolkit::twipsToPixels(kClientWidth, dpi),
                  sumora::toolkit::twipsToPixels(kClientHeight, dpi));
    window.move(sumora::toolkit::twipsToPixels(kLeft, dpi),
                sumora::toolkit::twipsToPixels(kTop, dpi));
    if (withText) {
        auto* label = new QLabel(QStringLiteral("Result:"), &window);
        label->setFont(sumora::toolkit::qt::defaultFont());
        label->move(8, 8);
    }
    window.show();
    return QApplication::exec();
}
