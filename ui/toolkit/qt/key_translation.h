#pragma once

// Qt's key events as the toolkit core's key strokes: the one place where the backend reads a key.

#include "ui/toolkit/keyboard.h"

class QKeyEvent;

namespace sumora::toolkit::qt {

// Every key of Key has its Qt key: Backtab is Tab with Shift, the keypad's Enter is Enter. With
// Alt held, a letter or digit comes from the key code, whatever text the platform attached to the
// event; otherwise a character is the one printable character the key typed. Any other key is
// Key::Other.
[[nodiscard]] KeyStroke keyStroke(const QKeyEvent& event);

}  // namespace sumora::toolkit::qt
