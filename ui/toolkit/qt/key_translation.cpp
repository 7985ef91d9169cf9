#include "ui/toolkit/qt/key_translation.h"

#include <QKeyEvent>
#include <array>
#include <utility>

namespace sumora::toolkit::qt {
namespace {

// Every key that the core gives a meaning, or takes so that it does nothing; the keypad's keys
// come with the same codes.
// clang-format off
constexpr std::array<std::pair<int, Key>, 16> kKeys{{
    {Qt::Key_Tab,    Key::Tab},    {Qt::Key_Backtab,  Key::Tab},
    {Qt::Key_Return, Key::Enter},  {Qt::Key_Enter,    Key::Enter},
    {Qt::Key_Escape, Key::Escape}, {Qt::Key_Space,    Key::Space},
    {Qt::Key_Up,     Key::Up},     {Qt::Key_Down,     Key::Down},
    {Qt::Key_Left,   Key::Left},   {Qt::Key_Right,    Key::Right},
    {Qt::Key_PageUp, Key::PageUp}, {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_Home,   Key::Home},   {Qt::Key_End,      Key::End},
    {Qt::Key_F10,    Key::F10},    {Qt::Key_Alt,      Key::Alt},
}};
// clang-format on

// The character the key typed; 0 for none.
char32_t characterOf(const QKeyEvent& event, bool alt) {
    // Qt's code of a letter or digit key is its capital's or digit's character code.
    const auto code = static_cast<char32_t>(event.key());
    if (alt && code < 0x80 && QChar::isLetterOrNumber(code)) {
        return QChar::toLower(code);
    }
    const QList<uint> characters = event.text().toUcs4();
    if (characters.size() != 1 || !QChar::isPrint(characters.front())) {
        return 0;
    }
    return characters.front();
}

}  // namespace

KeyStroke keyStroke(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    KeyStroke stroke{.key = keyIn(kKeys, event.key()),
                     .shift = modifiers.testFlag(Qt::ShiftModifier),
                     .control = modifiers.testFlag(Qt::ControlModifier),
                     .alt = modifiers.testFlag(Qt::AltModifier),
                     .released = event.type() == QEvent::KeyRelease};
    if (stroke.key == Key::Alt) {
        // Qt reports the modifiers as they are after the event; the Alt key is held while down.
        stroke.alt = !stroke.released;
    } else if (event.key() == Qt::Key_Backtab) {
        stroke.shift = true;
    } else if (stroke.key == Key::Other) {
        stroke = typedStroke(stroke, characterOf(event, stroke.alt));
    }
    return stroke;
}

}  // namespace sumora::toolkit::qt
