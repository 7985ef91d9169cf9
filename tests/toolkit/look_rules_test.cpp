// The look's rules that every backend applies: readable contrast for text the platform would
// draw too faint, the state colours drawn from it, and the font a control is drawn in.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/chosen_fonts.h"
#include "ui/toolkit/contrast.h"
#include "ui/toolkit/font_choice.h"
#include "ui/toolkit/state_colours.h"

namespace sumora::toolkit {
namespace {

// Black and white are the two ends of the scale, and their values are the same in whichever order
// the channels are packed.
constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kBlack = 0x00000000;

TEST(Contrast, MeasuresAsTheAccessibilityGuidelinesDo) {
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance, so black and white
    // give 1.05 / 0.05 = 21. Swapping the arguments must not change it.
    EXPECT_DOUBLE_EQ(contrastRatio(kBlack, kWhite), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(kWhite, kBlack), 21.0);
    // A colour against itself gives 1, the lowest ratio there is.
    EXPECT_DOUBLE_EQ(contrastRatio(0x00808080, 0x00808080), 1.0);
    // #777777 on white is the well-known 4.48:1, just short of readable.
    EXPECT_NEAR(contrastRatio(rgb(0x77, 0x77, 0x77), kWhite), 4.48, 0.01);
    // Green weighs most, blue least.
    EXPECT_GT(contrastRatio(rgb(0, 255, 0), kBlack), contrastRatio(rgb(255, 0, 0), kBlack));
    EXPECT_GT(contrastRatio(rgb(255, 0, 0), kBlack), contrastRatio(rgb(0, 0, 255), kBlack));
    // A channel value of 0 to 255 becomes linear light of 0 to 1. The curve is not straight: 128,
    // about half the range, gives only about 0.216. Values outside the range are held to its ends,
    // as the next two checks show.
    EXPECT_NEAR(linearLight(128), 0.2158605, 1e-7);
    EXPECT_EQ(linearLight(-5), 0.0);
    EXPECT_EQ(linearLight(300), 1.0);
}

TEST(Contrast, AFaintColourIsDarkenedJustEnoughTowardsTheStrongest) {
    const Colour field = rgb(0xEF, 0xEF, 0xEF);
    // About 1.6 to 1 on this field, so the colour has to move a long way towards black.
    const Colour faint = rgb(0xBE, 0xBE, 0xBE);
    const Colour readable = readableOn(field, faint, kBlack);
    EXPECT_GE(contrastRatio(readable, field), kReadableContrast);
    // One step lighter would not do: the nearest readable colour, still a grey.
    const Colour lighter = rgb(red(readable) + 1, green(readable) + 1, blue(readable) + 1);
    EXPECT_LT(contrastRatio(lighter, field), kReadableContrast);
    // Field, start and strongest are all greys, so equal channels show that the three move
    // together and no tint creeps in.
    EXPECT_EQ(red(readable), green(readable));
    EXPECT_EQ(green(readable), blue(readable));
    // A colour that is readable already stays; when nothing on the way is, the strongest.
    EXPECT_EQ(readableOn(field, kBlack, kBlack), kBlack);
    // Even the strongest colour reaches only about 1.5 to 1 on this field, yet it is returned. A
    // caller cannot take the result as readable unless the strongest colour is.
    EXPECT_EQ(readableOn(rgb(0x80, 0x80, 0x80), rgb(0x90, 0x90, 0x90), rgb(0xA0, 0xA0, 0xA0)),
              rgb(0xA0, 0xA0, 0xA0));
}

TEST(FontChoice, TheLayoutsFontInItsOwnFaceOrInTheDefaultsFaceAndWidth) {
    const Font standard{.face = "Standard Sans", .points = 7.0, .weight = 400, .charset = 0};
    // Differs from the standard font in face, size, weight and charset, so a value taken from the
    // wrong font shows up in the comparisons below.
    const Font layout{.face = "Old Face",
                      .points = 9.75,
                      .weight = 700,
                      .italic = true,
                      .underline = true,
                      .strikeout = false,
                      .charset = 2};
    // The transparent comparison lets contains() take a string_view without building a string
    // first.
    const std::set<std::string, std::less<>> installed{"Old Face", "Standard Sans"};
    const HasFace systemHas = [&installed](std::string_view face) {
        return installed.contains(face);
    };
    const HasFace systemLacks = [](std::string_view face) { return face == "Standard Sans"; };

    // A control with no font of its own gets the standard font whole, at the default width.
    EXPECT_EQ(chooseFont(std::nullopt, standard, systemHas),
              (FontChoice{.font = standard, .defaultWidth = true}));
    EXPECT_EQ(chooseFont(layout, standard, systemHas),
              (FontChoice{.font = layout, .defaultWidth = false}));
    // Only the face and its charset come from the standard font. The size 9.75, weight 700, italic
    // and underline stay the layout's.
    Font substitute = layout;
    substitute.face = "Standard Sans";
    substitute.charset = 0;
    EXPECT_EQ(chooseFont(layout, standard, systemLacks),
              (FontChoice{.font = substitute, .defaultWidth = true}));
}

TEST(FontChoice, EachDistinctLayoutFontIsChosenAndMadeOnce) {
    const Font standard{.face = "Standard Sans", .points = 7.0};
    const Font own{.face = "Old Face", .points = 9.75};
    const Font lacking{.face = "Missing Face", .points = 8.25, .underline = true};
    // Both counters are filled through reference captures, so they show how often the cache really
    // calls out.
    int asked = 0;
    std::vector<FontChoice> made;
    // A string takes the place of a platform's font here; the second function builds one from a
    // choice, and its text tells which choice was made.
    ChosenFonts<std::string> fonts(
        standard,
        [&asked](std::string_view face) {
            ++asked;
            return face != "Missing Face";
        },
        [&made](const FontChoice& choice) {
            made.push_back(choice);
            return choice.font.face + (choice.defaultWidth ? ", default width" : "");
        });
    EXPECT_EQ(fonts.of(std::nullopt), "Standard Sans, default width");
    EXPECT_EQ(fonts.of(own), "Old Face");
    EXPECT_EQ(fonts.of(lacking), "Standard Sans, default width");
    // Comparing addresses, not text, shows that the second request returns the stored font and not
    // an equal copy.
    const std::string* first = &fonts.of(own);
    EXPECT_EQ(&fonts.of(own), first);
    static_cast<void>(fonts.of(std::nullopt));
    static_cast<void>(fonts.of(lacking));
    // An assertion that stops the test, because made[2] is read below. Entries 0 to 2 are the
    // default, own and lacking fonts, in order of first request.
    ASSERT_EQ(made.size(), 3U) << "one font made for each distinct layout font";
    EXPECT_EQ(asked, 2) << "the default's face is not asked for";
    // The missing face and the default give the same text above, yet a separate font was made:
    // 8.25 points and underlined, against the default's 7.0. Fonts must therefore be told apart by
    // more than their final face.
    EXPECT_EQ(made[2].font.points, 8.25);
    EXPECT_TRUE(made[2].font.underline);
}

TEST(StateColours, EveryStateColourIsReadableAndAReadableOneIsKept) {
    struct Platform {
        const char* what = "";
        PlatformColours platform;
        // Whether the platform's highlight should come through unchanged.
        bool highlightKept = false;
    };
    // White on the first blue is about 3.7 to 1 and the greys of the last case about 1.5 to 1, so
    // those highlights must change. The dark and pale blues reach about 16 to 1 and must stay.
    const std::array<Platform, 4> cases{{
        {"a light style's blue under white text",
         {rgb(0xEF, 0xEF, 0xEF), rgb(0xBE, 0xBE, 0xBE), kBlack, rgb(0x30, 0x8C, 0xC6), kWhite},
         false},
        {"a dark blue under white text",
         {rgb(0xF0, 0xF0, 0xF0), rgb(0x6D, 0x6D, 0x6D), kBlack, rgb(0x00, 0x00, 0x80), kWhite},
         true},
        {"a pale blue under black text",
         {kWhite, rgb(0xA0, 0xA0, 0xA0), kBlack, rgb(0xCC, 0xE8, 0xFF), kBlack},
         true},
        {"a mid grey under grey text",
         {kWhite, rgb(0xA0, 0xA0, 0xA0), kBlack, rgb(0x80, 0x80, 0x80), rgb(0xA0, 0xA0, 0xA0)},
         false},
    }};
    for (const Platform& c : cases) {
        const StateColours colours = stateColours(c.platform);
        // Measured on the platform's own field, against a limit separate from the one for
        // highlighted text.
        EXPECT_GE(contrastRatio(colours.disabledText, c.platform.disabledField),
                  kDisabledTextContrast)
            << c.what;
        // Both colours are taken from the result, so the pair must be readable together whichever
        // of them was adjusted.
        EXPECT_GE(contrastRatio(colours.highlightText, colours.highlight), kReadableContrast)
            << c.what;
        // Checks both directions: a readable highlight must not be touched, and an unreadable one
        // must not be left as it was.
        EXPECT_EQ(colours.highlight == c.platform.highlight, c.highlightKept) << c.what;
    }
}

}  // namespace
}  // namespace sumora::toolkit
