#pragma once

// The WM_COMMAND identifiers of a window's controls and menu items: an index into the
// WindowSpec's controls or menu table plus a base. Both bases stay clear of IDOK and IDCANCEL,
// which the dialog manager sends for Enter and Esc, so neither key presses a control by itself.

#include <cstddef>

namespace sumora::toolkit::win32 {

inline constexpr int kMenuCommandBase = 100;
inline constexpr int kControlCommandBase = 1000;

constexpr int menuCommand(std::size_t item) {
    return kMenuCommandBase + static_cast<int>(item);
}
constexpr int controlCommand(std::size_t control) {
    return kControlCommandBase + static_cast<int>(control);
}

}  // namespace sumora::toolkit::win32
