// Qt's key events as the toolkit core's key strokes: the one place where the Qt backend reads a
// key, so every rule the core applies sees the key the user struck.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <array>

#include "ui/toolkit/qt/key_translation.h"

namespace sumora::toolkit::qt {
namespace {

struct KeyCase {
    const char* what = "";
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    const char* text = "";  // what the platform attached
    KeyStroke stroke;
};

TEST(KeyTranslation, EveryKindOfKey) {
    constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
    constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
    constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
    constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
    constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;
    // With Alt the platform may attach another text to a letter, or none: letters and digits
    // then come from the key code.
    // clang-format off
    const std::array<KeyCase, 16> cases{{
        {"Tab",             Qt::Key_Tab,     kNone,   "\t",     {.key = Key::Tab}},
        {"Backtab",         Qt::Key_Backtab, kShift,  "",       {.key = Key::Tab, .shift = true}},
        {"Backtab alone",   Qt::Key_Backtab, kNone,   "",       {.key = Key::Tab, .shift = true}},
        {"Ctrl+Tab",        Qt::Key_Tab,     kCtrl,   "",       {.key = Key::Tab, .control = true}},
        {"Return",          Qt::Key_Return,  kNone,   "\r",     {.key = Key::Enter}},
        {"keypad Enter",    Qt::Key_Enter,   kKeypad, "\r",     {.key = Key::Enter}},
        {"Up",              Qt::Key_Up,      kNone,   "",       {.key = Key::Up}},
        {"keypad Right",    Qt::Key_Right,   kKeypad, "",       {.key = Key::Right}},
        {"Space",           Qt::Key_Space,   kNone,   " ",      {.key = Key::Space}},
        {"Shift+A",         Qt::Key_A,       kShift,  "A",      {.key = Key::Character, .character = U'A', .shift = true}},
        {"a typed e acute", Qt::Key_unknown, kNone,   "\u00e9", {.key = Key::Character, .character = U'\u00e9'}},
        {"Alt+C",           Qt::Key_C,       kAlt,    "\u00e7", {.key = Key::Character, .character = U'c', .alt = true}},
        {"Alt+7",           Qt::Key_7,       kAlt,    "",       {.key = Key::Character, .character = U'7', .alt = true}},
        {"Alt+.",           Qt::Key_Period,  kAlt,    ".",      {.key = Key::Character, .character = U'.', .alt = true}},
        {"Ctrl+V",          Qt::Key_V,       kCtrl,   "\x16",   {.key = Key::Other, .control = true}},
        {"Escape",          Qt::Key_Escape,  kNone,   "\x1b",   {.key = Key::Other}},
    }};
    // clang-format on
    for (const KeyCase& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
        EXPECT_EQ(keyStroke(event), c.stroke) << c.what;
    }
}

}  // namespace
}  // namespace sumora::toolkit::qt
