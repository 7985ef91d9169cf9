#pragma once

// The contrast rule that keeps text readable, for every backend: where the platform's own colour
// for a text (a disabled text box's grey) has too little contrast on its background, the text is
// drawn in the colour nearest to it that has enough.

#include "ui/toolkit/layout.h"

namespace sumora::toolkit {

// The least contrast of text on its background that stays readable.
inline constexpr double kReadableContrast = 4.5;

// The contrast asked of the text in a disabled text box, the answer among it. The box's small
// text has strokes thinner than a pixel at 96 DPI: smoothed into the field, its darkest pixels are
// lighter than its colour. A colour at this contrast keeps those pixels above kReadableContrast.
inline constexpr double kDisabledTextContrast = 7.0;

// An 8-bit sRGB channel value, 0 to 255, as linear light, 0 to 1.
[[nodiscard]] double linearLight(int channel);

// The contrast of two colours as the web's accessibility guidelines measure it, from 1 (the same
// luminance) to 21 (black on white).
[[nodiscard]] double contrastRatio(Colour a, Colour b);

// `preferred` where it has at least `ratio` of contrast on `background`; otherwise the colour
// nearest to it on the way to `strongest` that has. `strongest` itself when nothing on the way
// does.
[[nodiscard]] Colour readableOn(Colour background, Colour preferred, Colour strongest,
                                double ratio = kReadableContrast);

}  // namespace sumora::toolkit
