#pragma once

// The window icons and mouse pointers of the layouts. A picture that the executable carries as a
// resource is loaded from there; one it does not carry (a test program's) is drawn from the
// layout's 16-colour data. A failure ends the program with a message.

#include "ui/toolkit/images.h"
#include "ui/toolkit/win32/handles.h"

namespace sumora::toolkit::win32 {

[[nodiscard]] IconHandle windowIcon(const IndexedImage& image, int width, int height);
[[nodiscard]] IconHandle mousePointer(const PointerImage& pointer);

}  // namespace sumora::toolkit::win32
