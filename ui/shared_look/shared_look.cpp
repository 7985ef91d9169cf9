#include "ui/shared_look/shared_look.h"

namespace sumora::shared_look {

namespace {

// Both fonts are the same face in the ANSI character set at normal weight.
toolkit::Font sansSerif(double points, bool underline) {
    return {.face = "MS Sans Serif",
            .points = points,
            .weight = 400,
            .italic = false,
            .underline = underline,
            .strikeout = false,
            .charset = 0};
}

}  // namespace

toolkit::Font resultLabelFont() {
    return sansSerif(9.75, false);
}

toolkit::Font linkFont() {
    return sansSerif(8.25, true);
}

}  // namespace sumora::shared_look
