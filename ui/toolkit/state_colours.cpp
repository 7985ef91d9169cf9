#include "ui/toolkit/state_colours.h"

#include "ui/toolkit/contrast.h"

namespace sumora::toolkit {

namespace {

constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kWhite = rgb(0xFF, 0xFF, 0xFF);

// The end of the scale farthest from `colour`: the strongest text that can be put on it.
Colour farthest(Colour colour) {
    return contrastRatio(colour, kBlack) >= contrastRatio(colour, kWhite) ? kBlack : kWhite;
}

}  // namespace

StateColours stateColours(const PlatformColours& platform) {
    // The highlight gives way, away from its text, so that the platform's text colour stays; text
    // that no highlight could carry gives way itself.
    const Colour highlight =
        readableOn(platform.highlightText, platform.highlight, farthest(platform.highlightText));
    return {
        .disabledText = readableOn(platform.disabledField, platform.disabledText, platform.text,
                                   kDisabledTextContrast),
        .highlight = highlight,
        .highlightText = readableOn(highlight, platform.highlightText, farthest(highlight)),
    };
}

}  // namespace sumora::toolkit
