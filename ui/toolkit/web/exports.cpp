// What the page reports: the program's exports. Each names the session that the page was handed
// (page::run), the window by the number it was built with, and a control or menu entry by its
// index in the window's layout; the session and the window check the numbers.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/fail.h"
#include "ui/toolkit/web/desktop_fit.h"
#include "ui/toolkit/web/page_numbering.h"
#include "ui/toolkit/web/session.h"

namespace {

using sumora::toolkit::ControlId;
using sumora::toolkit::MenuId;
using sumora::toolkit::PointerKind;
using sumora::toolkit::web::FormWindow;
using sumora::toolkit::web::Session;
using sumora::toolkit::web::page::hasFlag;
using sumora::toolkit::web::page::KeyFlag;
using sumora::toolkit::web::page::PointerType;

FormWindow& windowOf(void* session, int window) {
    return static_cast<Session*>(session)->window(window);
}

}  // namespace

// The exports' attributes, which only a macro can name.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define SUMORA_EXPORT(name) extern "C" __attribute__((export_name(name)))

SUMORA_EXPORT("clicked") void sumoraClicked(void* session, int window, int control) {
    FormWindow& target = windowOf(session, window);
    target.userClicked(target.control(control));
}

// Where the page writes an event's texts before it reports the event.
SUMORA_EXPORT("inbox") char* sumoraInbox(void* session, std::size_t length) {
    return static_cast<Session*>(session)->inbox(length).data();
}

// A keydown or keyup event whose `key` and `code` the page wrote into the inbox, one after the
// other (a keyup with the Released flag). 1 when the program took the key, and the page keeps it
// from the browser.
SUMORA_EXPORT("key")
int sumoraKey(void* session, std::size_t keyLength, std::size_t codeLength, std::uint32_t flags) {
    auto& running = *static_cast<Session*>(session);
    const std::span<char> inbox = running.inbox(keyLength + codeLength);
    const std::string_view texts(inbox.data(), inbox.size());
    return running.key({.key = texts.substr(0, keyLength),
                        .code = texts.substr(keyLength),
                        .shift = hasFlag(flags, KeyFlag::Shift),
                        .control = hasFlag(flags, KeyFlag::Control),
                        .alt = hasFlag(flags, KeyFlag::Alt),
                        .meta = hasFlag(flags, KeyFlag::Meta),
                        .repeat = hasFlag(flags, KeyFlag::Repeat),
                        .composing = hasFlag(flags, KeyFlag::Composing),
                        .released = hasFlag(flags, KeyFlag::Released)})
               ? 1
               : 0;
}

// What pressed in the page's PointerType. 1 when the browser may move the focus to what was
// pressed.
SUMORA_EXPORT("pointerDown")
int sumoraPointerDown(void* session, int window, int control, int onMenu, int kind) {
    PointerKind pointer = PointerKind::Mouse;
    switch (static_cast<PointerType>(kind)) {
        case PointerType::Touch:
            pointer = PointerKind::Touch;
            break;
        case PointerType::Pen:
            pointer = PointerKind::Pen;
            break;
        case PointerType::Mouse:
            break;
    }
    return static_cast<Session*>(session)->pointerDown(window, control, onMenu != 0, pointer) ? 1
                                                                                              : 0;
}

// Control -1: the window itself.
SUMORA_EXPORT("focusMoved") void sumoraFocusMoved(void* session, int window, int control) {
    static_cast<Session*>(session)->focusMoved(window, control);
}

SUMORA_EXPORT("focusLeft") void sumoraFocusLeft(void* session) {
    static_cast<Session*>(session)->desktop().focusLeft();
}

// The viewport's size, the main window's frame and whether the screen is a touch screen (1). 1
// when the windows were laid out anew: the page measures the frame again and reports it again.
SUMORA_EXPORT("viewportChanged")
int sumoraViewportChanged(void* session, double width, double height, double left, double top,
                          double frameWidth, double frameHeight, int touchScreen) {
    return static_cast<Session*>(session)->viewportChanged(
               {.width = width, .height = height},
               {.left = left, .top = top, .width = frameWidth, .height = frameHeight},
               touchScreen != 0)
               ? 1
               : 0;
}

// A key of the keypad (its index in the core's order) pressed for text box `control`, whose text
// the page wrote into the inbox as the part before its selection, the selection and the part
// after it, one after the other.
SUMORA_EXPORT("keypadPressed")
void sumoraKeypadPressed(void* session, int window, int key, int control, std::size_t beforeLength,
                         std::size_t selectedLength, std::size_t afterLength) {
    auto& running = *static_cast<Session*>(session);
    const std::span<char> inbox = running.inbox(beforeLength + selectedLength + afterLength);
    const std::string_view texts(inbox.data(), inbox.size());
    running.window(window).keypadPressed(key, control, texts.substr(0, beforeLength),
                                         texts.substr(beforeLength, selectedLength),
                                         texts.substr(beforeLength + selectedLength));
}

// For the build, which runs the program to write the start-up window into the page and says
// where the page shows it (tools/page_markup.mjs): the fit's rule of where a window stays at its
// natural size, along one axis. It needs no session.
SUMORA_EXPORT("naturalReach") double sumoraNaturalReach(double place, double size) {
    return sumora::toolkit::web::naturalReach(place, size);
}

SUMORA_EXPORT("windowDragged")
void sumoraWindowDragged(void* session, int window, double left, double top, double width,
                         double titleHeight) {
    static_cast<Session*>(session)->windowDragged(window, {.left = left, .top = top}, width,
                                                  titleHeight);
}

SUMORA_EXPORT("menuClicked") void sumoraMenuClicked(void* session, int window, int entry) {
    FormWindow& target = windowOf(session, window);
    target.menuClicked(target.menuEntry(entry));
}

SUMORA_EXPORT("menuHovered") void sumoraMenuHovered(void* session, int window, int entry) {
    FormWindow& target = windowOf(session, window);
    target.menuHovered(target.menuEntry(entry));
}

SUMORA_EXPORT("closeClicked") void sumoraCloseClicked(void* session, int window) {
    windowOf(session, window).closeClicked();
}

// Takes the windows down once the program has ended; the page calls nothing after it.
SUMORA_EXPORT("finish") void sumoraFinish(void* session) {
    delete static_cast<Session*>(session);
}
