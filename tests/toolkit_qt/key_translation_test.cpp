// Qt's key events as the toolkit core's key strokes: the one place where the Qt backend reads a
// key, so every rule the core applies sees the key the user struck.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <array>
#include <cstddef>
#include <set>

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

// Every key the core gives a meaning, or takes so that it does nothing, with and without the
// modifiers that change its meaning; the keypad's keys are the same keys.
TEST(KeyTranslation, EveryKeyOfTheCore) {
    constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
    constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
    constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
    constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
    constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;
    // With Alt the platform may attach another text to a letter, or none: letters and digits
    // then come from the key code.
    // clang-format off
    const std::array<KeyCase, 30> cases{{
        {"Tab",             Qt::Key_Tab,      kNone,   "\t",     {.key = Key::Tab}},
        {"Backtab",         Qt::Key_Backtab,  kShift,  "",       {.key = Key::Tab, .shift = true}},
        {"Backtab alone",   Qt::Key_Backtab,  kNone,   "",       {.key = Key::Tab, .shift = true}},
        {"Ctrl+Tab",        Qt::Key_Tab,      kCtrl,   "",       {.key = Key::Tab, .control = true}},
        {"Return",          Qt::Key_Return,   kNone,   "\r",     {.key = Key::Enter}},
        {"keypad Enter",    Qt::Key_Enter,    kKeypad, "\r",     {.key = Key::Enter}},
        {"Escape",          Qt::Key_Escape,   kNone,   "\x1b",   {.key = Key::Escape}},
        {"Shift+Escape",    Qt::Key_Escape,   kShift,  "\x1b",   {.key = Key::Escape, .shift = true}},
        {"Up",              Qt::Key_Up,       kNone,   "",       {.key = Key::Up}},
        {"Down",            Qt::Key_Down,     kNone,   "",       {.key = Key::Down}},
        {"Left",            Qt::Key_Left,     kNone,   "",       {.key = Key::Left}},
        {"keypad Right",    Qt::Key_Right,    kKeypad, "",       {.key = Key::Right}},
        {"Alt+Left",        Qt::Key_Left,     kAlt,    "",       {.key = Key::Left, .alt = true}},
        {"Page Up",         Qt::Key_PageUp,   kNone,   "",       {.key = Key::PageUp}},
        {"Page Down",       Qt::Key_PageDown, kNone,   "",       {.key = Key::PageDown}},
        {"Home",            Qt::Key_Home,     kNone,   "",       {.key = Key::Home}},
        {"Shift+Home",      Qt::Key_Home,     kShift,  "",       {.key = Key::Home, .shift = true}},
        {"keypad End",      Qt::Key_End,      kKeypad, "",       {.key = Key::End}},
        {"Ctrl+End",        Qt::Key_End,      kCtrl,   "",       {.key = Key::End, .control = true}},
        {"Space",           Qt::Key_Space,    kNone,   " ",      {.key = Key::Space}},
        {"Shift+A",         Qt::Key_A,        kShift,  "A",      {.key = Key::Character, .character = U'A', .shift = true}},
        {"a typed e acute", Qt::Key_unknown,  kNone,   "\u00e9", {.key = Key::Character, .character = U'\u00e9'}},
        {"Alt+C",           Qt::Key_C,        kAlt,    "\u00e7", {.key = Key::Character, .character = U'c', .alt = true}},
        {"Alt+7",           Qt::Key_7,        kAlt,    "",       {.key = Key::Character, .character = U'7', .alt = true}},
        {"Alt+.",           Qt::Key_Period,   kAlt,    ".",      {.key = Key::Character, .character = U'.', .alt = true}},
        {"Ctrl+V",          Qt::Key_V,        kCtrl,   "\x16",   {.key = Key::Other, .control = true}},
        {"F1",              Qt::Key_F1,       kNone,   "",       {.key = Key::Other}},
        {"F10",             Qt::Key_F10,      kNone,   "",       {.key = Key::F10}},
        {"Shift+F10",       Qt::Key_F10,      kShift,  "",       {.key = Key::F10, .shift = true}},
        {"Alt",             Qt::Key_Alt,      kAlt,    "",       {.key = Key::Alt, .alt = true}},
    }};
    // clang-format on
    std::set<Key> seen;
    for (const KeyCase& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
        EXPECT_EQ(keyStroke(event), c.stroke) << c.what;
        seen.insert(c.stroke.key);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(Key::Other) + 1)
        << "a key of the core that no case translates";
}

// The Alt key let go is the one release that the core hears of.
TEST(KeyTranslation, TheAltKeyLetGo) {
    const QKeyEvent letGo(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(keyStroke(letGo), (KeyStroke{.key = Key::Alt, .released = true}));
}

}  // namespace
}  // namespace sumora::toolkit::qt
