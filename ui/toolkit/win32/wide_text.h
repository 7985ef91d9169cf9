#pragma once

// The contract's texts are UTF-8; the Windows API's W functions take UTF-16.

#include <string>
#include <string_view>

namespace sumora::toolkit::win32 {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace sumora::toolkit::win32
