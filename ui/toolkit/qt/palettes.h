#pragma once

// The layouts' colours as Qt's, and the standard colours that command buttons and text boxes
// keep.

#include <QColor>
#include <QPalette>

#include "ui/toolkit/layout.h"

namespace sumora::toolkit::qt {

[[nodiscard]] QColor toQColor(Colour colour);
[[nodiscard]] Colour toColour(const QColor& colour);

// The application's palette with every colour role marked as set, so that a control given it
// keeps the standard colours instead of inheriting the window's background. A disabled text box
// stays readable: the style's own disabled text (a light grey, about 2:1 on its field) is
// darkened by the toolkit's contrast rule, towards the enabled text colour.
[[nodiscard]] QPalette standardPalette();

}  // namespace sumora::toolkit::qt
