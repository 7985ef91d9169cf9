/*
 * Picks between the default font, the layout's font, and a mix of both when the face is missing.
 */
#include "ui/toolkit/font_choice.h"

namespace sumora::toolkit {

FontChoice chooseFont(const std::optional<Font>& layoutFont, const Font& defaultFont,
                      const HasFace& systemHas) {
    if (!layoutFont) {
        return {.font = defaultFont, .defaultWidth = true};
    }
    if (systemHas(layoutFont->face)) {
        return {.font = *layoutFont, .defaultWidth = false};
    }
    // Starts from a copy so that only face and charset change.
    Font font = *layoutFont;
    font.face = defaultFont.face;
    font.charset = defaultFont.charset;
    return {.font = font, .defaultWidth = true};
}

}  // namespace sumora::toolkit
