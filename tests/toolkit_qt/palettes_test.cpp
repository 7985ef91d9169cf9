// The contrast rule that keeps a disabled text box readable, against the figures that the web's
// accessibility guidelines publish, and the standard palette that text boxes take.
#include <gtest/gtest.h>

#include <QApplication>
#include <array>
#include <cmath>

#include "ui/toolkit/qt/palettes.h"

namespace sumora::toolkit::qt {
namespace {

TEST(Contrast, LinearLightFollowsTheSrgbCurve) {
    for (int channel = 0; channel <= 255; ++channel) {
        const double c = channel / 255.0;
        const double expected = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        EXPECT_NEAR(linearLight(channel), expected, 1e-7 + 1e-6 * expected) << channel;
    }
}

TEST(Contrast, MatchesTheGuidelinesFigures) {
    struct Pair {
        QColor a;
        QColor b;
        double ratio = 0.0;
    };
    for (const Pair& pair : std::array<Pair, 5>{{
             {Qt::black, Qt::white, 21.0},
             {Qt::white, Qt::black, 21.0},  // either order
             {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
             {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
             {QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80), 1.0},
         }}) {
        EXPECT_NEAR(contrastRatio(pair.a, pair.b), pair.ratio, 0.005)
            << pair.a.name().toStdString() << " on " << pair.b.name().toStdString();
    }
}

TEST(Contrast, ReadableColourMovesOnlyAsFarAsNeeded) {
    const QColor field(0xEF, 0xEF, 0xEF);
    // Already readable: kept as it is.
    EXPECT_EQ(readableOn(field, QColor(0x40, 0x40, 0x40), Qt::black, 4.5),
              QColor(0x40, 0x40, 0x40));
    // A light grey is darkened to the lightest grey that reaches 4.5:1.
    const QColor grey = readableOn(field, QColor(0xBE, 0xBE, 0xBE), Qt::black, 4.5);
    EXPECT_GE(contrastRatio(grey, field), 4.5);
    EXPECT_LT(contrastRatio(grey.lighter(102), field), 4.5);
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    // On a dark field the way leads towards the light text colour.
    const QColor dark(0x30, 0x30, 0x30);
    const QColor light = readableOn(dark, QColor(0x60, 0x60, 0x60), Qt::white, 4.5);
    EXPECT_GE(contrastRatio(light, dark), 4.5);
    EXPECT_GT(light.red(), 0x60);
    // Nothing on the way is enough: the strongest colour.
    EXPECT_EQ(readableOn(Qt::gray, QColor(0x90, 0x90, 0x90), QColor(0x70, 0x70, 0x70), 4.5),
              QColor(0x70, 0x70, 0x70));
}

TEST(StandardPalette, DisabledTextIsReadableAndTheRestIsTheApplications) {
    const QPalette palette = standardPalette();
    const QPalette application = QApplication::palette();
    const QColor field = palette.color(QPalette::Disabled, QPalette::Base);
    EXPECT_GE(contrastRatio(palette.color(QPalette::Disabled, QPalette::Text), field), 4.5);
    EXPECT_LT(contrastRatio(application.color(QPalette::Disabled, QPalette::Text), field), 4.5)
        << "the style's own disabled text is hard to read";
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto role : {QPalette::Base, QPalette::Button, QPalette::ButtonText,
                                QPalette::Window, QPalette::WindowText}) {
            EXPECT_EQ(palette.color(group, role), application.color(group, role));
            EXPECT_TRUE(palette.isBrushSet(group, role));
        }
    }
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Text),
              application.color(QPalette::Active, QPalette::Text));
}

}  // namespace
}  // namespace sumora::toolkit::qt
