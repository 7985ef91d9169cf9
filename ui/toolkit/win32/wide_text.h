#pragma once

// The contract's texts are UTF-8; the Windows API's W functions take UTF-16.

#include <windows.h>

#include <string>
#include <string_view>

namespace sumora::toolkit::win32 {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

// A window's text, as this process's window holds it.
std::wstring windowText(HWND window);

}  // namespace sumora::toolkit::win32
