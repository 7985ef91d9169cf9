#include "ui/toolkit/web/look.h"

#include <string>
#include <string_view>

#include "ui/toolkit/contrast.h"
#include "ui/toolkit/font_choice.h"
#include "ui/toolkit/state_colours.h"
#include "ui/toolkit/web/desktop_fit.h"

namespace sumora::toolkit::web {

namespace {

constexpr double kDefaultPoints = 7.0;

// The standard colours, as Qt's light palette on Linux has them.
constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kButtonFace = rgb(0xEF, 0xEF, 0xEF);
constexpr Colour kField = rgb(0xFF, 0xFF, 0xFF);
constexpr Colour kDisabledField = rgb(0xEF, 0xEF, 0xEF);
// The style's own grey for disabled text: about 2:1 on its field, too faint to read.
constexpr Colour kDisabledGrey = rgb(0xBE, 0xBE, 0xBE);
// The style's highlight behind an open menu title, a marked menu entry and selected text, with
// white text on it: about 3.7:1, which the core's table makes readable.
constexpr Colour kHighlight = rgb(0x30, 0x8C, 0xC6);
constexpr Colour kHighlightText = rgb(0xFF, 0xFF, 0xFF);

// A face as a CSS string, with the generic face after it for a browser that lacks it.
std::string cssFamily(std::string_view face) {
    std::string family = "\"";
    for (const char c : face) {
        if (c == '"' || c == '\\') {
            family += '\\';
        }
        family += c;
    }
    family += "\", sans-serif";
    return family;
}

}  // namespace

double defaultTextPixels() {
    return textPixels(kDefaultPoints);
}

Font defaultFont() {
    return {.face = "DejaVu Sans", .points = kDefaultPoints};
}

page::CssFont defaultCssFont() {
    const Font font = defaultFont();
    return {.family = cssFamily(font.face),
            .points = font.points,
            .weight = font.weight,
            .defaultWidth = true};
}

page::CssFont cssFont(const Font& layoutFont) {
    const FontChoice choice = chooseFont(layoutFont, defaultFont(), page::hasFace);
    return {.family = choice.defaultWidth ? std::string() : cssFamily(choice.font.face),
            .points = choice.font.points,
            .weight = choice.font.weight,
            .italic = choice.font.italic,
            .underline = choice.font.underline,
            .strikeout = choice.font.strikeout,
            .defaultWidth = choice.defaultWidth};
}

void publishStandardColours() {
    const StateColours states = stateColours({.disabledField = kDisabledField,
                                              .disabledText = kDisabledGrey,
                                              .text = kBlack,
                                              .highlight = kHighlight,
                                              .highlightText = kHighlightText});
    page::setColourProperty("sumora-window-text", pageColour(kBlack));
    page::setColourProperty("sumora-button-face", pageColour(kButtonFace));
    page::setColourProperty("sumora-button-text", pageColour(kBlack));
    page::setColourProperty("sumora-field", pageColour(kField));
    page::setColourProperty("sumora-field-text", pageColour(kBlack));
    page::setColourProperty("sumora-disabled-field", pageColour(kDisabledField));
    page::setColourProperty("sumora-disabled-text", pageColour(states.disabledText));
    page::setColourProperty("sumora-disabled-button-text",
                            pageColour(readableOn(kButtonFace, kDisabledGrey, kBlack)));
    page::setColourProperty("sumora-highlight", pageColour(states.highlight));
    page::setColourProperty("sumora-highlight-text", pageColour(states.highlightText));
}

std::uint32_t pageColour(Colour colour) {
    return (static_cast<std::uint32_t>(red(colour)) << 16U) |
           (static_cast<std::uint32_t>(green(colour)) << 8U) |
           static_cast<std::uint32_t>(blue(colour));
}

}  // namespace sumora::toolkit::web
