#pragma once

// The order in which a window's controls are created. On Windows one list serves three
// purposes: it is the z-order (earlier lies in front), the Tab order of the dialog manager
// (which skips controls that take no focus) and the extent of an option-button group (from the
// first button to the next control marked as a group start). The order starts as the layout's
// tab places, keeps the option buttons together, then honours the stacking.

#include <vector>

#include "ui/toolkit/layout.h"

namespace sumora::toolkit::win32 {

std::vector<ControlId> creationOrder(const WindowSpec& spec);

}  // namespace sumora::toolkit::win32
