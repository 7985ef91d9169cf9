#pragma once

// The contract's 16-colour pictures as Qt images, icons and pointers.

#include <QCursor>
#include <QIcon>
#include <QImage>

#include "ui/toolkit/images.h"

namespace sumora::toolkit::qt {

// Transparent pixels become fully transparent; every other pixel takes its palette colour.
QImage toImage(const IndexedImage& image);
QIcon toIcon(const IndexedImage& image);
QCursor toCursor(const PointerImage& pointer);

}  // namespace sumora::toolkit::qt
