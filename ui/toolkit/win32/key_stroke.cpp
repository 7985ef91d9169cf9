#include "ui/toolkit/win32/key_stroke.h"

#include <array>
#include <utility>

namespace sumora::toolkit::win32 {

namespace {

// The context code of a key message: set while Alt is held down.
constexpr LPARAM kAltDown = LPARAM{1} << 29U;

// clang-format off
constexpr std::array<std::pair<WPARAM, Key>, 12> kKeys{{
    {VK_TAB, Key::Tab}, {VK_RETURN, Key::Enter}, {VK_ESCAPE, Key::Escape}, {VK_SPACE, Key::Space},
    {VK_UP, Key::Up}, {VK_DOWN, Key::Down}, {VK_LEFT, Key::Left}, {VK_RIGHT, Key::Right},
    {VK_PRIOR, Key::PageUp}, {VK_NEXT, Key::PageDown}, {VK_HOME, Key::Home}, {VK_END, Key::End},
}};
// The keys that select the menu bar; every other key with Alt comes as WM_SYSCHAR.
constexpr std::array<std::pair<WPARAM, Key>, 2> kMenuKeys{{{VK_F10, Key::F10}, {VK_MENU, Key::Alt}}};
// clang-format on

}  // namespace

std::optional<KeyStroke> keyStroke(const MSG& message) {
    KeyStroke stroke{.shift = GetKeyState(VK_SHIFT) < 0, .control = GetKeyState(VK_CONTROL) < 0};
    switch (message.message) {
        case WM_KEYDOWN:
            stroke.key = keyIn(kKeys, message.wParam);
            stroke.alt = GetKeyState(VK_MENU) < 0;
            return stroke;
        case WM_SYSKEYDOWN:
            stroke.key = keyIn(kMenuKeys, message.wParam);
            stroke.alt = (message.lParam & kAltDown) != 0;
            return stroke.key == Key::Other ? std::nullopt : std::optional(stroke);
        case WM_SYSKEYUP:
        case WM_KEYUP:
            if (message.wParam != VK_MENU) {
                return std::nullopt;
            }
            stroke.key = Key::Alt;
            stroke.released = true;
            return stroke;
        case WM_SYSCHAR:
            // Alt+character, or a character typed while no control of the window has the focus.
            stroke.alt = (message.lParam & kAltDown) != 0;
            [[fallthrough]];
        case WM_CHAR:
            return typedStroke(stroke, static_cast<char32_t>(message.wParam));
        default:
            return std::nullopt;
    }
}

}  // namespace sumora::toolkit::win32
