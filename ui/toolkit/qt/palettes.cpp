#include "ui/toolkit/qt/palettes.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

namespace sumora::toolkit::qt {
namespace {

// One sRGB channel, 0 to 255, as linear light.
double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

int mix(int from, int to, int step, int steps) {
    return from + static_cast<int>(std::lround(static_cast<double>(to - from) * step / steps));
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& background, const QColor& preferred, const QColor& strongest,
                  double ratio) {
    constexpr int kSteps = 255;
    const QColor from = preferred.toRgb();
    const QColor to = strongest.toRgb();
    for (int step = 0; step <= kSteps; ++step) {
        const QColor candidate(mix(from.red(), to.red(), step, kSteps),
                               mix(from.green(), to.green(), step, kSteps),
                               mix(from.blue(), to.blue(), step, kSteps));
        if (contrastRatio(candidate, background) >= ratio) {
            return candidate;
        }
    }
    return to;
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
    palette.setColor(
        QPalette::Disabled, QPalette::Text,
        readableOn(palette.color(QPalette::Disabled, QPalette::Base),
                   palette.color(QPalette::Disabled, QPalette::Text),
                   palette.color(QPalette::Active, QPalette::Text), kReadableContrast));
    return palette;
}

}  // namespace sumora::toolkit::qt
