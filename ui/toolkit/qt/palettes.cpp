#include "ui/toolkit/qt/palettes.h"

#include <QApplication>

#include "ui/toolkit/contrast.h"

namespace sumora::toolkit::qt {

QColor toQColor(Colour colour) {
    return {red(colour), green(colour), blue(colour)};
}

Colour toColour(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return toolkit::rgb(rgb.red(), rgb.green(), rgb.blue());
}

QPalette standardPalette() {
    QPalette palette = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(g, r, palette.brush(g, r));
        }
    }
    const Colour readable = readableOn(toColour(palette.color(QPalette::Disabled, QPalette::Base)),
                                       toColour(palette.color(QPalette::Disabled, QPalette::Text)),
                                       toColour(palette.color(QPalette::Active, QPalette::Text)),
                                       kDisabledTextContrast);
    palette.setColor(QPalette::Disabled, QPalette::Text, toQColor(readable));
    return palette;
}

}  // namespace sumora::toolkit::qt
