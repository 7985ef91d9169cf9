#include "ui/toolkit/win32/wide_text.h"

namespace sumora::toolkit::win32 {

namespace {

// The system's conversions measure first (no room given: the length they need), then convert into
// the room made; nothing for an empty text, which they refuse.
template <typename Text, typename Convert>
Text converted(Convert convert) {
    Text result(static_cast<std::size_t>(convert(nullptr, 0)), {});
    convert(result.data(), static_cast<int>(result.size()));
    return result;
}

}  // namespace

std::wstring widen(std::string_view utf8) {
    return converted<std::wstring>([utf8](wchar_t* out, int room) {
        return MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out,
                                   room);
    });
}

std::string narrow(std::wstring_view utf16) {
    return converted<std::string>([utf16](char* out, int room) {
        return WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), out,
                                   room, nullptr, nullptr);
    });
}

std::wstring windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    // One extra place for the terminating null that GetWindowTextW writes; the resize drops it.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

}  // namespace sumora::toolkit::win32
