// The browser's key events as the core's key strokes, on the build machine: the page hands over
// each keydown's `key`, `code` and flags as the browser gives them, and this is all that makes a
// stroke of them.
#include "ui/toolkit/web/key_translation.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace sumora::toolkit::web {
namespace {

TEST(WebKeyTranslation, BrowserEventsAsStrokes) {
    struct Case {
        BrowserKey event;
        std::optional<WebKeyStroke> stroke;
    };
    const auto stroke = [](Key key, char32_t character = 0) {
        return WebKeyStroke{.stroke = {.key = key, .character = character}};
    };
    const auto with = [](WebKeyStroke s, bool shift, bool control, bool alt) {
        s.stroke.shift = shift;
        s.stroke.control = control;
        s.stroke.alt = alt;
        return s;
    };
    const std::array<Case, 22> cases{{
        {{.key = "Tab", .code = "Tab"}, stroke(Key::Tab)},
        {{.key = "Tab", .code = "Tab", .shift = true}, with(stroke(Key::Tab), true, false, false)},
        {{.key = "Enter", .code = "NumpadEnter"}, stroke(Key::Enter)},
        {{.key = " ", .code = "Space"}, stroke(Key::Space)},
        {{.key = "ArrowUp", .code = "ArrowUp"}, stroke(Key::Up)},
        {{.key = "ArrowDown", .code = "ArrowDown", .repeat = true}, stroke(Key::Down)},
        {{.key = "ArrowLeft", .code = "ArrowLeft"}, stroke(Key::Left)},
        {{.key = "ArrowRight", .code = "ArrowRight"}, stroke(Key::Right)},
        {{.key = "Escape", .code = "Escape"}, WebKeyStroke{.stroke = {}, .escape = true}},
        // Characters as typed, of either case, ASCII or not.
        {{.key = "x", .code = "KeyX"}, stroke(Key::Character, U'x')},
        {{.key = "X", .code = "KeyX", .shift = true},
         with(stroke(Key::Character, U'X'), true, false, false)},
        {{.key = "\xC3\x9F", .code = "Minus"}, stroke(Key::Character, U'\u00DF')},
        {{.key = "7", .code = "Digit7"}, stroke(Key::Character, U'7')},
        // With Alt, a key whose Alt layer types something else is its place's letter or digit.
        {{.key = "\xE2\x89\x88", .code = "KeyX", .alt = true},
         with(stroke(Key::Character, U'x'), false, false, true)},
        {{.key = "\xC2\xB5", .code = "KeyM", .alt = true},
         with(stroke(Key::Character, U'm'), false, false, true)},
        {{.key = "m", .code = "KeyM", .alt = true},
         with(stroke(Key::Character, U'm'), false, false, true)},
        {{.key = "{", .code = "Digit7", .alt = true},
         with(stroke(Key::Character, U'7'), false, false, true)},
        // The Mac's Command key is Ctrl.
        {{.key = "c", .code = "KeyC", .meta = true},
         with(stroke(Key::Character, U'c'), false, true, false)},
        // Keys of no meaning to the program, and events that are no stroke at all.
        {{.key = "PageDown", .code = "PageDown"}, stroke(Key::Other)},
        {{.key = "Shift", .code = "ShiftLeft", .shift = true}, std::nullopt},
        {{.key = "Dead", .code = "Quote"}, std::nullopt},
        {{.key = "a", .code = "KeyA", .composing = true}, std::nullopt},
    }};
    for (const Case& c : cases) {
        EXPECT_EQ(keyStroke(c.event), c.stroke)
            << std::string(c.event.key) << " " << std::string(c.event.code);
    }
}

// The open menu's key for the event; nothing for an event that is no stroke.
std::optional<MenuKey> menuKeyOf(const BrowserKey& event) {
    const std::optional<WebKeyStroke> stroke = keyStroke(event);
    if (!stroke) {
        return std::nullopt;
    }
    return menuKey(*stroke);
}

TEST(WebKeyTranslation, KeysOfAnOpenMenu) {
    struct Case {
        const char* key;
        bool control;
        MenuKey menu;
    };
    const std::array<Case, 10> cases{{
        {"ArrowUp", false, MenuKey::Up},
        {"ArrowDown", false, MenuKey::Down},
        {"ArrowLeft", false, MenuKey::Left},
        {"ArrowRight", false, MenuKey::Right},
        {"Enter", false, MenuKey::Choose},
        {" ", false, MenuKey::Choose},
        {"Escape", false, MenuKey::Close},
        {"Tab", false, MenuKey::Close},
        {"g", false, MenuKey::Character},
        {"g", true, MenuKey::Other},
    }};
    for (const Case& c : cases) {
        EXPECT_EQ(menuKeyOf({.key = c.key, .code = "", .control = c.control}), c.menu) << c.key;
    }
    EXPECT_EQ(menuKeyOf({.key = "Home", .code = "Home"}), MenuKey::Other);
}

}  // namespace
}  // namespace sumora::toolkit::web
