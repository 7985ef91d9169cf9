#pragma once

// A key message of the message loop as the key stroke that the toolkit core decides on.

#include <windows.h>

#include <optional>

#include "ui/toolkit/keyboard.h"

namespace sumora::toolkit::win32 {

// WM_KEYDOWN, WM_CHAR and WM_SYSCHAR; F10 and the Alt key pressed (WM_SYSKEYDOWN) and the Alt
// key let go; nothing for any other message.
[[nodiscard]] std::optional<KeyStroke> keyStroke(const MSG& message);

}  // namespace sumora::toolkit::win32
