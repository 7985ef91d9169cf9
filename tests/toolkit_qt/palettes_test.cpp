// What the Qt backend does with colours itself: the layouts' 0x00BBGGRR values as Qt's colours,
// and the standard palette that command buttons and text boxes take, with the core's contrast
// rule applied to the style's disabled text.
#include <gtest/gtest.h>

#include <QApplication>
#include <array>

#include "ui/toolkit/contrast.h"
#include "ui/toolkit/qt/palettes.h"

namespace sumora::toolkit::qt {
namespace {

// The low byte is red: 0x00404080 holds blue 0x40, green 0x40 and red 0x80, hence QColor(128, 64,
// 64). White alone could not reveal swapped channels, as the other rows do.
TEST(Colours, LayoutValuesAreBlueGreenRed) {
    struct Case {
        Colour layout = 0;
        QColor qt;
    };
    for (const Case& c : std::array<Case, 4>{{
             {0x00404080, QColor(128, 64, 64)},
             {0x0000C0C0, QColor(192, 192, 0)},
             {0x00FF0000, QColor(0, 0, 255)},
             {0x00FFFFFF, QColor(255, 255, 255)},
         }}) {
        EXPECT_EQ(toQColor(c.layout), c.qt) << std::hex << c.layout;
        // Converts back from the expected colour rather than from the result above, so a mistake
        // shared by both directions cannot cancel itself out.
        EXPECT_EQ(toColour(c.qt), c.layout) << c.qt.name().toStdString();
    }
    EXPECT_EQ(toColour(QColor::fromHsv(0, 255, 255)), 0x000000FFU);  // any spec, read as RGB
}

TEST(StandardPalette, DisabledTextIsReadableAndTheRestIsTheApplications) {
    const QPalette palette = standardPalette();
    const QPalette application = QApplication::palette();
    // Disabled text is measured against the disabled Base. The loop below finds that colour equal
    // in both palettes, so one field serves for both measurements.
    const Colour field = toColour(palette.color(QPalette::Disabled, QPalette::Base));
    const auto contrastOnField = [field](const QColor& text) {
        return contrastRatio(toColour(text), field);
    };
    EXPECT_GE(contrastOnField(palette.color(QPalette::Disabled, QPalette::Text)),
              kDisabledTextContrast);
    // Guards the premise: if the style's own disabled text already reached kReadableContrast, the
    // check above would prove little.
    EXPECT_LT(contrastOnField(application.color(QPalette::Disabled, QPalette::Text)),
              kReadableContrast)
        << "the style's own disabled text is hard to read";
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto role : {QPalette::Base, QPalette::Button, QPalette::ButtonText,
                                QPalette::Window, QPalette::WindowText}) {
            EXPECT_EQ(palette.color(group, role), application.color(group, role));
            // Equal colours are not enough: Qt fills a role that is not set from the inherited
            // palette when it resolves a widget's palette.
            EXPECT_TRUE(palette.isBrushSet(group, role));
        }
    }
    // Text is compared apart from the loop because its disabled colour may differ from the
    // application's.
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Text),
              application.color(QPalette::Active, QPalette::Text));
}

TEST(StandardPalette, TheHighlightOfMenusAndSelectedTextIsReadable) {
    const QPalette palette = standardPalette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_GE(contrastRatio(toColour(palette.color(group, QPalette::HighlightedText)),
                                toColour(palette.color(group, QPalette::Highlight))),
                  kReadableContrast)
            << group;
    }
}

}  // namespace
}  // namespace sumora::toolkit::qt
