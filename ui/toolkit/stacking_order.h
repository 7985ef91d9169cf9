#pragma once

// The order in which a window's controls lie on top of each other, decided from the layout's
// stacking pairs for every backend.

#include <vector>

#include "ui/toolkit/layout.h"

namespace sumora::toolkit {

// Every control of the window, from the back to the front: the layout's order, except that each
// pair's `front` comes after its `behind` and each control after the frame it lies in. Where the
// pairs leave a choice, the control listed earlier in the layout lies further back. Throws
// std::invalid_argument, a layout error, for a pair that names an unknown control, joins controls
// of different parents, or closes a cycle.
[[nodiscard]] std::vector<ControlId> stackingOrder(const WindowSpec& spec);

}  // namespace sumora::toolkit
