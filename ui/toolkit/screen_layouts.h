#pragma once

// A window's further layouts for narrow screens (ScreenLayout): the window as each one lays it
// out, the checks that every one passes with the window's own layout, which layout a screen
// shows, and the keypad that a touch screen's layout offers for typing into a text box.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/layout.h"

namespace sumora::toolkit {

class BuiltWindow;

// The window as the screen layout lays it out: the same controls, captions, colours, tab places,
// menus and stacking, at the screen layout's places and sizes, its own fonts scaled; it has no
// further layouts of its own. For a checked layout.
[[nodiscard]] WindowSpec onScreen(const WindowSpec& spec, const ScreenLayout& screen);

// Throws std::invalid_argument, naming the window and the screen shape, for a screen layout that
// places a control twice, places no control or one that the window does not have, puts a control
// outside what holds it (its frame, or the client area), lets two controls that the stacking does
// not pair overlap, changes which frame holds a control, or puts its keypad outside the client
// area or over a control. checkLayout runs it on every window.
void checkScreenLayouts(const WindowSpec& spec);

// A window's frame in CSS pixels at its natural size, and the screen's area.
struct AreaSize {
    double width = 0.0;
    double height = 0.0;
};

// The scale at which the frame fills the screen with `margin` free on every side.
[[nodiscard]] double roomScale(AreaSize frame, AreaSize screen, double margin);

// One layout of a window as a screen would show it: its frame at its natural size, and the size
// of its default font's text there, both in CSS pixels.
struct LayoutSize {
    AreaSize frame;
    double textPixels = 0.0;
};

// Which layout a screen shows: `layouts` holds the window's own layout first, then its screen
// layouts in order. The window's own layout wherever the screen draws its text at least
// `legibleText` high (the frame at roomScale); elsewhere the layout whose text the screen draws
// largest, the first of equals. Index into `layouts`.
[[nodiscard]] std::size_t chooseLayout(std::span<const LayoutSize> layouts, AreaSize screen,
                                       double margin, double legibleText);

// What a key of the keypad does.
enum class KeypadAction { Type, Delete };

struct KeypadKey {
    KeypadAction action = KeypadAction::Type;
    char character = 0;  // for Type
    std::string_view caption;
    std::string_view name;  // for assistive technology
};

// The keys, in the order they are laid out: what an answer can hold, and a key that deletes.
// clang-format off
inline constexpr std::array<KeypadKey, 13> kKeypadKeys{{
    {KeypadAction::Type,   '1', "1",            "1"},
    {KeypadAction::Type,   '2', "2",            "2"},
    {KeypadAction::Type,   '3', "3",            "3"},
    {KeypadAction::Type,   '4', "4",            "4"},
    {KeypadAction::Type,   '5', "5",            "5"},
    {KeypadAction::Type,   '6', "6",            "6"},
    {KeypadAction::Type,   '7', "7",            "7"},
    {KeypadAction::Type,   '8', "8",            "8"},
    {KeypadAction::Type,   '9', "9",            "9"},
    {KeypadAction::Type,   '0', "0",            "0"},
    {KeypadAction::Type,   '-', "-",            "Minus"},
    {KeypadAction::Type,   '.', ".",            "Point"},
    {KeypadAction::Delete, 0,   "\u232B",       "Delete"},
}};
// clang-format on

// Each key's rectangle in twips from the client area's corner, in kKeypadKeys' order: the keypad
// cut into its columns and as many rows as the keys need, each key a cell less a gap on its right
// and lower side. Empty for a screen layout without a keypad.
[[nodiscard]] std::vector<Rect> keypadKeyRects(const ScreenLayout& screen);

// The text box that the keypad of the window's screen layout (nullptr: its own layout, which has
// none), or one that the backend shows beside the window (`beside`), types into: the focused text
// box of a shown, active window while it takes typing, on a touch screen; nothing elsewhere, and
// then the keypad does not show.
[[nodiscard]] std::optional<ControlId> keypadTarget(const BuiltWindow& window,
                                                    const ScreenLayout* screen, bool touchScreen,
                                                    bool beside);

// A text box's text after a key of the keypad, as a text box takes a key typed at its caret: a
// character replaces the selection, Delete removes the selection or else the character before the
// caret. The box's text is `before` the selection, `selected`, and `after` it; UTF-8.
struct TypedText {
    std::string text;
    std::size_t caret = 0;  // bytes of `text` before the caret
};
[[nodiscard]] TypedText typeOnKeypad(std::string_view before, std::string_view selected,
                                     std::string_view after, const KeypadKey& key);

}  // namespace sumora::toolkit
