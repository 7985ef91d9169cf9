#pragma once

// Icons and mouse pointers built from the layouts' 16-colour pictures, for when the executable
// does not carry them as resources.

#include "ui/toolkit/images.h"
#include "ui/toolkit/win32/handles.h"

namespace sumora::toolkit::win32 {

IconHandle makeIcon(const IndexedImage& image);
IconHandle makePointer(const PointerImage& pointer);

}  // namespace sumora::toolkit::win32
