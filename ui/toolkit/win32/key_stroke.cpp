#include "ui/toolkit/win32/key_stroke.h"

namespace sumora::toolkit::win32 {

namespace {

// The context code of a key message: set while Alt is held down.
constexpr LPARAM kAltDown = LPARAM{1} << 29U;

Key virtualKey(WPARAM key) {
    switch (key) {
        case VK_TAB:
            return Key::Tab;
        case VK_RETURN:
            return Key::Enter;
        case VK_UP:
            return Key::Up;
        case VK_DOWN:
            return Key::Down;
        case VK_LEFT:
            return Key::Left;
        case VK_RIGHT:
            return Key::Right;
        case VK_SPACE:
            return Key::Space;
        default:
            return Key::Other;
    }
}

// A typed character: a space is the space key, the control characters (Ctrl+letter, Esc) are
// no characters.
Key typedKey(WPARAM character) {
    if (character == L' ') {
        return Key::Space;
    }
    return character < 0x20 ? Key::Other : Key::Character;
}

}  // namespace

std::optional<KeyStroke> keyStroke(const MSG& message) {
    KeyStroke stroke{.shift = GetKeyState(VK_SHIFT) < 0, .control = GetKeyState(VK_CONTROL) < 0};
    switch (message.message) {
        case WM_KEYDOWN:
            stroke.key = virtualKey(message.wParam);
            stroke.alt = GetKeyState(VK_MENU) < 0;
            return stroke;
        case WM_SYSCHAR:
            // Also a key typed while the window has no control with the focus, without Alt.
            stroke.alt = (message.lParam & kAltDown) != 0;
            [[fallthrough]];
        case WM_CHAR:
            stroke.key = typedKey(message.wParam);
            if (stroke.key == Key::Character) {
                stroke.character = static_cast<char32_t>(message.wParam);
            }
            return stroke;
        default:
            return std::nullopt;
    }
}

}  // namespace sumora::toolkit::win32
