// The browser's key events as the core's key strokes, on the build machine: the page hands over
// each keydown's and keyup's `key`, `code` and flags as the browser gives them, and this is all
// that makes a stroke of them.
#include "ui/toolkit/web/key_translation.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace sumora::toolkit::web {
namespace {

KeyStroke plain(Key key, char32_t character = 0) {
    return {.key = key, .character = character};
}

KeyStroke with(KeyStroke stroke, bool shift, bool control, bool alt) {
    stroke.shift = shift;
    stroke.control = control;
    stroke.alt = alt;
    return stroke;
}

TEST(WebKeyTranslation, BrowserEventsAsStrokes) {
    struct Case {
        BrowserKey event;
        std::optional<KeyStroke> stroke;
    };
    const std::array<Case, 34> cases{{
        {{.key = "Tab", .code = "Tab"}, plain(Key::Tab)},
        {{.key = "Tab", .code = "Tab", .shift = true}, with(plain(Key::Tab), true, false, false)},
        // WebKitGTK's Shift+Tab: a key it cannot name, at the Tab key's place.
        {{.key = "Unidentified", .code = "Tab", .shift = true},
         with(plain(Key::Tab), true, false, false)},
        {{.key = "Unidentified", .code = "Space"}, plain(Key::Space)},
        {{.key = "Unidentified", .code = "KeyQ"}, std::nullopt},
        {{.key = "Enter", .code = "NumpadEnter"}, plain(Key::Enter)},
        {{.key = "Escape", .code = "Escape"}, plain(Key::Escape)},
        {{.key = " ", .code = "Space"}, plain(Key::Space)},
        {{.key = "ArrowUp", .code = "ArrowUp"}, plain(Key::Up)},
        {{.key = "ArrowDown", .code = "ArrowDown", .repeat = true}, plain(Key::Down)},
        {{.key = "ArrowLeft", .code = "ArrowLeft"}, plain(Key::Left)},
        {{.key = "ArrowRight", .code = "ArrowRight", .shift = true},
         with(plain(Key::Right), true, false, false)},
        {{.key = "PageUp", .code = "PageUp"}, plain(Key::PageUp)},
        {{.key = "PageDown", .code = "PageDown"}, plain(Key::PageDown)},
        {{.key = "Home", .code = "Numpad7"}, plain(Key::Home)},
        {{.key = "End", .code = "End"}, plain(Key::End)},
        // Characters as typed, of either case, ASCII or not.
        {{.key = "x", .code = "KeyX"}, plain(Key::Character, U'x')},
        {{.key = "X", .code = "KeyX", .shift = true},
         with(plain(Key::Character, U'X'), true, false, false)},
        {{.key = "\xC3\x9F", .code = "Minus"}, plain(Key::Character, U'\u00DF')},
        {{.key = "7", .code = "Digit7"}, plain(Key::Character, U'7')},
        // With Alt, a key whose Alt layer types something else is its place's letter or digit.
        {{.key = "\xE2\x89\x88", .code = "KeyX", .alt = true},
         with(plain(Key::Character, U'x'), false, false, true)},
        {{.key = "m", .code = "KeyM", .alt = true},
         with(plain(Key::Character, U'm'), false, false, true)},
        {{.key = "{", .code = "Digit7", .alt = true},
         with(plain(Key::Character, U'7'), false, false, true)},
        // The Mac's Command key is Ctrl.
        {{.key = "c", .code = "KeyC", .meta = true},
         with(plain(Key::Character, U'c'), false, true, false)},
        // Keys of no meaning to the program, and events that are no stroke at all.
        {{.key = "F5", .code = "F5"}, plain(Key::Other)},
        {{.key = "Backspace", .code = "Backspace"}, plain(Key::Other)},
        {{.key = "Shift", .code = "ShiftLeft", .shift = true}, std::nullopt},
        // F10 and the Alt key itself, pressed and let go, which select the menu bar.
        {{.key = "F10", .code = "F10"}, plain(Key::F10)},
        {{.key = "Alt", .code = "AltLeft", .alt = true}, with(plain(Key::Alt), false, false, true)},
        {{.key = "Alt", .code = "AltRight", .released = true},
         KeyStroke{.key = Key::Alt, .released = true}},
        // Any other key let go is no stroke.
        {{.key = "F10", .code = "F10", .released = true}, std::nullopt},
        {{.key = "AltGraph", .code = "AltRight"}, std::nullopt},
        {{.key = "Dead", .code = "Quote"}, std::nullopt},
        {{.key = "a", .code = "KeyA", .composing = true}, std::nullopt},
    }};
    for (const Case& c : cases) {
        EXPECT_EQ(keyStroke(c.event), c.stroke)
            << std::string(c.event.key) << " " << std::string(c.event.code);
    }
}

}  // namespace
}  // namespace sumora::toolkit::web
