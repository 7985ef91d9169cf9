// What the page reports: the program's exports. Each names the session that the page was handed
// (page::run), the window by the number it was built with, and a control or menu entry by its
// index in the window's layout; the session and the window check the numbers.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "base/fail.h"
#include "ui/toolkit/web/session.h"

namespace {

using sumora::toolkit::ControlId;
using sumora::toolkit::MenuId;
using sumora::toolkit::web::FormWindow;
using sumora::toolkit::web::PageKey;
using sumora::toolkit::web::Session;

FormWindow& windowOf(void* session, int window) {
    return static_cast<Session*>(session)->window(window);
}

ControlId controlOf(const FormWindow& window, int control) {
    if (control < 0 || static_cast<std::size_t>(control) >= window.spec().controls.size()) {
        sumora::fail(std::out_of_range("the page named control " + std::to_string(control) +
                                       " of " + window.spec().name));
    }
    return static_cast<ControlId>(control);
}

MenuId menuOf(const FormWindow& window, int entry) {
    if (entry < 0 || static_cast<std::size_t>(entry) >= window.spec().menu.size()) {
        sumora::fail(std::out_of_range("the page named menu entry " + std::to_string(entry) +
                                       " of " + window.spec().name));
    }
    return static_cast<MenuId>(entry);
}

// Modifier bits of the page's key strokes.
constexpr unsigned kShift = 1U;
constexpr unsigned kControl = 2U;
constexpr unsigned kAlt = 4U;

}  // namespace

// The exports' attributes, which only a macro can name.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define SUMORA_EXPORT(name) extern "C" __attribute__((export_name(name)))

SUMORA_EXPORT("clicked") void sumoraClicked(void* session, int window, int control) {
    FormWindow& target = windowOf(session, window);
    target.clicked(controlOf(target, control));
}

SUMORA_EXPORT("chosen") void sumoraChosen(void* session, int window, int control) {
    FormWindow& target = windowOf(session, window);
    target.chosen(controlOf(target, control));
}

// 1 when the program took the key, and the page keeps it from the browser.
SUMORA_EXPORT("keyDown")
int sumoraKeyDown(void* session, int window, int key, std::uint32_t character, unsigned modifiers) {
    if (key < 0 || key > static_cast<int>(PageKey::Other)) {
        sumora::fail(std::out_of_range("the page reported key " + std::to_string(key)));
    }
    return windowOf(session, window)
                   .key({.key = static_cast<PageKey>(key),
                         .character = character,
                         .shift = (modifiers & kShift) != 0,
                         .control = (modifiers & kControl) != 0,
                         .alt = (modifiers & kAlt) != 0})
               ? 1
               : 0;
}

SUMORA_EXPORT("menuClicked") void sumoraMenuClicked(void* session, int window, int entry) {
    FormWindow& target = windowOf(session, window);
    target.menuClicked(menuOf(target, entry));
}

SUMORA_EXPORT("menuHovered") void sumoraMenuHovered(void* session, int window, int entry) {
    FormWindow& target = windowOf(session, window);
    target.menuHovered(menuOf(target, entry));
}

SUMORA_EXPORT("menuDismissed") void sumoraMenuDismissed(void* session, int window) {
    windowOf(session, window).menuDismissed();
}

SUMORA_EXPORT("closeClicked") void sumoraCloseClicked(void* session, int window) {
    windowOf(session, window).closeClicked();
}

// Takes the windows down once the program has ended; the page calls nothing after it.
SUMORA_EXPORT("finish") void sumoraFinish(void* session) {
    delete static_cast<Session*>(session);
}
