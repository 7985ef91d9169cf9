#pragma once

// The browser's key events as the toolkit core's key strokes: the one place where the web backend
// reads a key. Pure C++, with no import from the page, so that it is tested on the build machine.

#include <optional>
#include <string_view>

#include "ui/toolkit/keyboard.h"

namespace sumora::toolkit::web {

// A keydown event as the page hands it over: its `key` and `code` strings and its flags.
struct BrowserKey {
    std::string_view key;
    std::string_view code;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool meta = false;
    bool repeat = false;
    // Part of a composition that an input method is making.
    bool composing = false;
    // A keyup event: the key let go.
    bool released = false;
};

// Nothing for an event that is no stroke of its own: a modifier other than Alt pressed alone, a
// dead key, a key that an input method is composing with, one the browser cannot name (unless
// its place is Tab, Enter, Esc or Space: then that key), or any key let go but the Alt key. Meta
// (the Mac's Command key) counts as Ctrl. With Alt held, a letter or digit comes from the key's
// place (`code`), whatever the layout types with Alt; otherwise a character is the one character
// that `key` names. A held key repeats as the same stroke.
[[nodiscard]] std::optional<KeyStroke> keyStroke(const BrowserKey& event);

}  // namespace sumora::toolkit::web
