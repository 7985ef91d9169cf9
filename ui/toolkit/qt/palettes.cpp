/*
 * Converts colours between the core's Colour and QColor, and builds the standard palette: it reads
 * the application's colours, passes them through stateColours and writes the results back.
 */
#include "ui/toolkit/qt/palettes.h"

#include <QApplication>

#include "ui/toolkit/state_colours.h"

namespace sumora::toolkit::qt {

QColor toQColor(Colour colour) {
    return {red(colour), green(colour), blue(colour)};
}

Colour toColour(const QColor& colour) {
    // Whatever colour model the QColor holds, its RGB channels are taken; alpha is dropped.
    const QColor rgb = colour.toRgb();
    return toolkit::rgb(rgb.red(), rgb.green(), rgb.blue());
}

QPalette standardPalette() {
    QPalette palette = QApplication::palette();
    // setColor marks just the roles it sets; the full mask keeps the untouched ones from being
    // inherited too.
    palette.setResolveMask(~QPalette::ResolveMask{0});
    const StateColours colours = stateColours({
        .disabledField = toColour(palette.color(QPalette::Disabled, QPalette::Base)),
        .disabledText = toColour(palette.color(QPalette::Disabled, QPalette::Text)),
        .text = toColour(palette.color(QPalette::Active, QPalette::Text)),
        .highlight = toColour(palette.color(QPalette::Active, QPalette::Highlight)),
        .highlightText = toColour(palette.color(QPalette::Active, QPalette::HighlightedText)),
    });
    palette.setColor(QPalette::Disabled, QPalette::Text, toQColor(colours.disabledText));
    // Both groups get the result worked out from the Active colours, so a selection looks the same
    // when its window is inactive.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, toQColor(colours.highlight));
        palette.setColor(group, QPalette::HighlightedText, toQColor(colours.highlightText));
    }
    return palette;
}

}  // namespace sumora::toolkit::qt
