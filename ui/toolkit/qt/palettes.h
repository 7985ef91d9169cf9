#pragma once

// The standard colours that command buttons and text boxes keep, and the contrast rule that
// keeps a disabled text box readable.

#include <QColor>
#include <QPalette>

namespace sumora::toolkit::qt {

// An 8-bit sRGB channel value, 0 to 255, as linear light, 0 to 1.
double linearLight(int channel);

// The contrast of two colours as the web's accessibility guidelines measure it, from 1 (the same
// luminance) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// `preferred` where it has at least `ratio` of contrast on `background`; otherwise the colour
// nearest to it on the way to `strongest` that has. `strongest` itself when nothing on the way
// does.
QColor readableOn(const QColor& background, const QColor& preferred, const QColor& strongest,
                  double ratio);

// The least contrast of text on its background that stays readable (4.5:1).
inline constexpr double kReadableContrast = 4.5;

// The application's palette with every colour role marked as set, so that a control given it
// keeps the standard colours instead of inheriting the window's background. A disabled text box
// stays readable: the style's own disabled text (a light grey, about 2:1 on its field) is
// darkened, towards the enabled text colour, to 4.5:1 on the disabled field.
QPalette standardPalette();

}  // namespace sumora::toolkit::qt
