#pragma once

// The window's menu bar, built from the layout's flat menu table: a title opens a popup, its items
// and separators follow it. Each item sends its menuCommand (command_ids.h).

#include "ui/toolkit/layout.h"
#include "ui/toolkit/win32/handles.h"

namespace sumora::toolkit::win32 {

// Nothing for a layout without a menu; a failure ends the program with a message.
[[nodiscard]] MenuHandle makeMenuBar(const WindowSpec& spec);

// A check mark beside the item, or none.
void showMenuCheck(HMENU bar, MenuId item, bool checked);

}  // namespace sumora::toolkit::win32
