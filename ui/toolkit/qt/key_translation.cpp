#include "ui/toolkit/qt/key_translation.h"

#include <QKeyEvent>

namespace sumora::toolkit::qt {
namespace {

// Every key that the core gives a meaning, or takes so that it does nothing; the keypad's keys
// come with the same codes.
Key keyOf(int code) {
    switch (code) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return Key::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Key::Enter;
        case Qt::Key_Escape:
            return Key::Escape;
        case Qt::Key_Up:
            return Key::Up;
        case Qt::Key_Down:
            return Key::Down;
        case Qt::Key_Left:
            return Key::Left;
        case Qt::Key_Right:
            return Key::Right;
        case Qt::Key_PageUp:
            return Key::PageUp;
        case Qt::Key_PageDown:
            return Key::PageDown;
        case Qt::Key_Home:
            return Key::Home;
        case Qt::Key_End:
            return Key::End;
        case Qt::Key_Space:
            return Key::Space;
        default:
            return Key::Other;
    }
}

// The character the key typed; 0 for none.
char32_t characterOf(const QKeyEvent& event, bool alt) {
    const int code = event.key();
    if (alt && code >= Qt::Key_A && code <= Qt::Key_Z) {
        return U'a' + static_cast<char32_t>(code - Qt::Key_A);
    }
    if (alt && code >= Qt::Key_0 && code <= Qt::Key_9) {
        return U'0' + static_cast<char32_t>(code - Qt::Key_0);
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
    KeyStroke stroke{.key = keyOf(event.key()),
                     .shift = modifiers.testFlag(Qt::ShiftModifier),
                     .control = modifiers.testFlag(Qt::ControlModifier),
                     .alt = modifiers.testFlag(Qt::AltModifier)};
    if (event.key() == Qt::Key_Backtab) {
        stroke.shift = true;
    } else if (stroke.key == Key::Other) {
        stroke.character = characterOf(event, stroke.alt);
        if (stroke.character != 0) {
            stroke.key = Key::Character;
        }
    }
    return stroke;
}

}  // namespace sumora::toolkit::qt
