#pragma once

// The colours of the states that a layout leaves to the toolkit, one table for every backend: the
// text of a disabled text box, and the highlight of an open menu title, a marked menu entry and
// selected text. A backend hands in its platform's own colours and draws what comes back, each
// made readable on its background by the contrast rule.

#include "ui/toolkit/layout.h"

namespace sumora::toolkit {

// The platform's own colours for those states.
struct PlatformColours {
    Colour disabledField = 0;  // a disabled text box's background
    Colour disabledText = 0;   // the platform's grey for its text
    Colour text = 0;           // an enabled text box's text: the strongest choice for both
    Colour highlight = 0;      // the background of the marked menu entry and of selected text
    Colour highlightText = 0;  // the text on it
};

struct StateColours {
    Colour disabledText = 0;
    Colour highlight = 0;
    Colour highlightText = 0;

    friend bool operator==(const StateColours&, const StateColours&) = default;
};

// Every colour at its contrast: a disabled text box's text at kDisabledTextContrast on its field,
// and the highlight's text at kReadableContrast on the highlight, the highlight moved away from
// its text where the two are too close (a mid blue under white text darkens).
[[nodiscard]] StateColours stateColours(const PlatformColours& platform);

}  // namespace sumora::toolkit
