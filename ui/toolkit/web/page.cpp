/*
 * Passes each request of the program on to the page's script. The public functions take the
 * program's own types and break them down into what a WebAssembly import can carry: numbers,
 * pointers into memory, and lengths. Enumerations go as their numbers, yes-or-no values as 1 or 0,
 * and groups of flags as the bits of one number, all by the numbering that the page's modules
 * share. Nothing is remembered here between calls, and answers come back only through `chosen`,
 * `text` and `hasFace`. `run` comes last, since it hands control over and does not return.
 */
#include "ui/toolkit/web/page.h"

#include <cstddef>

// The page's functions as WebAssembly imports. Pointers and sizes are 32-bit numbers into the
// module's memory; the page reads a text from there before the call returns. An attribute list
// can only be named by a macro.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define SUMORA_PAGE_IMPORT(name) __attribute__((import_module("page"), import_name(name)))

extern "C" {

using Text = const char*;
using Size = std::size_t;

// The quoted name is what links a declaration to the page's function; the C++ name matters only
// within this file. Arguments reach the page by position, so a parameter added, dropped or moved
// here needs the same change in the page's script, and the C++ compiler cannot notice a mismatch
// there.
SUMORA_PAGE_IMPORT("createWindow")
void pageCreateWindow(int window, int layer, int kind, int left, int top, int width, int height,
                      std::uint32_t background, Text name, Size nameLength);
SUMORA_PAGE_IMPORT("setTitle") void pageSetTitle(int window, Text title, Size length);
SUMORA_PAGE_IMPORT("setDocumentTitle") void pageSetDocumentTitle(Text title, Size length);
// No byte count goes along with the pixels: their extent follows from width and height at four
// bytes a pixel, so a 16 by 16 icon is 1024 bytes.
SUMORA_PAGE_IMPORT("setIcon")
void pageSetIcon(int window, int width, int height, const std::uint8_t* rgba);
SUMORA_PAGE_IMPORT("setDefaultFont")
void pageSetDefaultFont(int window, Text family, Size familyLength, double points, int weight,
                        int style);
SUMORA_PAGE_IMPORT("showWindow") void pageShowWindow(int window, int visible);
SUMORA_PAGE_IMPORT("removeWindow") void pageRemoveWindow(int window);
SUMORA_PAGE_IMPORT("placeDesktop") void pagePlaceDesktop(double scale, double left, double top);
SUMORA_PAGE_IMPORT("placeWindow") void pagePlaceWindow(int window, double left, double top);

SUMORA_PAGE_IMPORT("placeFrame")
void pagePlaceFrame(int window, int clientWidth, int clientHeight, int touchSized);
SUMORA_PAGE_IMPORT("placeControl")
void pagePlaceControl(int window, int control, int x, int y, int width, int height);
SUMORA_PAGE_IMPORT("clearKeypad") void pageClearKeypad(int window);
SUMORA_PAGE_IMPORT("addKeypadKey")
void pageAddKeypadKey(int window, int key, int x, int y, int width, int height, Text caption,
                      Size captionLength, Text name, Size nameLength);
SUMORA_PAGE_IMPORT("showKeypad") void pageShowKeypad(int window, int control);
SUMORA_PAGE_IMPORT("setKeypadOnScreen") void pageSetKeypadOnScreen(int window, int onScreen);
SUMORA_PAGE_IMPORT("setSystemKeyboard")
void pageSetSystemKeyboard(int window, int control, int asked);
// `caret` counts UTF-8 bytes, not characters: after the "é" of "é1" it is 2, not 1.
SUMORA_PAGE_IMPORT("setTextAndCaret")
void pageSetTextAndCaret(int window, int control, Text text, Size length, Size caret);

// The mark is a range of UTF-8 bytes within the caption, so an access key outside ASCII has a
// length above 1: "Ö" at the start of a caption is start 0, length 2.
SUMORA_PAGE_IMPORT("addMenuEntry")
void pageAddMenuEntry(int window, int entry, int title, int kind, Text caption, Size length,
                      Size markStart, Size markLength, int checked);
SUMORA_PAGE_IMPORT("setMenuChecked") void pageSetMenuChecked(int window, int entry, int checked);
SUMORA_PAGE_IMPORT("showMenu")
void pageShowMenu(int window, int title, int highlighted, int dropped);

SUMORA_PAGE_IMPORT("createControl")
void pageCreateControl(int window, int control, int kind, int parent, int x, int y, int width,
                       int height, int layer, int look, Text name, Size nameLength);
SUMORA_PAGE_IMPORT("setColours")
void pageSetColours(int window, int control, std::int32_t background, std::int32_t foreground);
SUMORA_PAGE_IMPORT("setFont")
void pageSetFont(int window, int control, Text family, Size familyLength, double points, int weight,
                 int style);
SUMORA_PAGE_IMPORT("setCaption")
void pageSetCaption(int window, int control, Text caption, Size length, Size markStart,
                    Size markLength);
SUMORA_PAGE_IMPORT("setAccessibleName")
void pageSetAccessibleName(int window, int control, Text name, Size length);
SUMORA_PAGE_IMPORT("setPointer")
void pageSetPointer(int window, int control, int width, int height, const std::uint8_t* rgba,
                    int hotX, int hotY);
SUMORA_PAGE_IMPORT("setEnabled") void pageSetEnabled(int window, int control, int enabled);
SUMORA_PAGE_IMPORT("setChosen") void pageSetChosen(int window, int control);
SUMORA_PAGE_IMPORT("chosen") int pageChosen(int window, int control);
SUMORA_PAGE_IMPORT("setText") void pageSetText(int window, int control, Text text, Size length);
// The text's length in UTF-8 bytes; copyText then writes those bytes.
SUMORA_PAGE_IMPORT("textLength") Size pageTextLength(int window, int control);
// Names no window or control and takes no size: it writes the text that the last `textLength` call
// measured. `to` must therefore have room for exactly that many bytes, and the two calls belong
// together.
SUMORA_PAGE_IMPORT("copyText") void pageCopyText(char* to);
SUMORA_PAGE_IMPORT("announce") void pageAnnounce(int window, Text text, Size length);
SUMORA_PAGE_IMPORT("focusControl")
void pageFocusControl(int window, int control, int selectAll, int now);

SUMORA_PAGE_IMPORT("setColourProperty")
void pageSetColourProperty(Text name, Size length, std::uint32_t colour);
SUMORA_PAGE_IMPORT("hasFace") int pageHasFace(Text face, Size length);
SUMORA_PAGE_IMPORT("openAddress") void pageOpenAddress(Text address, Size length);
SUMORA_PAGE_IMPORT("quit") void pageQuit();
[[noreturn]] SUMORA_PAGE_IMPORT("run") void pageRun(void* session);
}

namespace sumora::toolkit::web::page {

namespace {

// Each flag has a bit of its own, so the sum is unambiguous: an italic font in the default width
// gives 1 + 8 = 9, a plain one 0. The weight is no flag and travels as its own number.
int fontStyle(const CssFont& font) {
    return static_cast<int>(bitIf(font.italic, FontFlag::Italic) |
                            bitIf(font.underline, FontFlag::Underline) |
                            bitIf(font.strikeout, FontFlag::Strikeout) |
                            bitIf(font.defaultWidth, FontFlag::DefaultWidth));
}

// Visibility is turned round into `Hidden`, so that a default `ElementLook`, which is visible,
// comes out as 0. A hidden, right-aligned element gives 1 + 8 = 9.
int lookBits(const ElementLook& look) {
    return static_cast<int>(bitIf(look.alignRight, LookFlag::AlignRight) |
                            bitIf(look.alignCenter, LookFlag::AlignCenter) |
                            bitIf(look.wordWrap, LookFlag::WordWrap) |
                            bitIf(!look.visible, LookFlag::Hidden));
}

}  // namespace

void createWindow(WindowNumber window, int layer, WindowKind kind, const WindowPlace& place,
                  std::uint32_t background, std::string_view name) {
    pageCreateWindow(window, layer, static_cast<int>(kind), place.left, place.top,
                     place.clientWidth, place.clientHeight, background, name.data(), name.size());
}

// Here and in the other functions that take a view, the length has to go along, because a
// `std::string_view` need not end in a zero byte. The view need only stay valid for the call
// itself, so a temporary string will do as the argument.
void setTitle(WindowNumber window, std::string_view title) {
    pageSetTitle(window, title.data(), title.size());
}

void setDocumentTitle(std::string_view title) {
    pageSetDocumentTitle(title.data(), title.size());
}

// The span's own size is not passed on, so `icon.rgba` must hold at least width * height * 4
// bytes; with fewer, the page would read whatever lies behind them in memory.
void setIcon(WindowNumber window, const Picture& icon) {
    pageSetIcon(window, icon.width, icon.height, icon.rgba.data());
}

void setDefaultFont(WindowNumber window, const CssFont& font) {
    pageSetDefaultFont(window, font.family.data(), font.family.size(), font.points, font.weight,
                       fontStyle(font));
}

void placeDesktop(double scale, double left, double top) {
    pagePlaceDesktop(scale, left, top);
}

void placeWindow(WindowNumber window, double left, double top) {
    pagePlaceWindow(window, left, top);
}

void showWindow(WindowNumber window, bool visible) {
    pageShowWindow(window, visible ? 1 : 0);
}

void removeWindow(WindowNumber window) {
    pageRemoveWindow(window);
}

void placeFrame(WindowNumber window, int clientWidth, int clientHeight, bool touchSized) {
    pagePlaceFrame(window, clientWidth, clientHeight, touchSized ? 1 : 0);
}

// `place.layer` is not sent, so a different value in it has no effect here; `createControl` is the
// call that passes it on.
void placeControl(WindowNumber window, int control, const ElementPlace& place) {
    pagePlaceControl(window, control, place.x, place.y, place.width, place.height);
}

void clearKeypad(WindowNumber window) {
    pageClearKeypad(window);
}

void addKeypadKey(WindowNumber window, int key, const ElementPlace& place, std::string_view caption,
                  std::string_view name) {
    pageAddKeypadKey(window, key, place.x, place.y, place.width, place.height, caption.data(),
                     caption.size(), name.data(), name.size());
}

void showKeypad(WindowNumber window, int control) {
    pageShowKeypad(window, control);
}

void setKeypadOnScreen(WindowNumber window, bool onScreen) {
    pageSetKeypadOnScreen(window, onScreen ? 1 : 0);
}

void setSystemKeyboard(WindowNumber window, int control, bool asked) {
    pageSetSystemKeyboard(window, control, asked ? 1 : 0);
}

void setTextAndCaret(WindowNumber window, int control, std::string_view text, std::size_t caret) {
    pageSetTextAndCaret(window, control, text.data(), text.size(), caret);
}

void addMenuEntry(WindowNumber window, int entry, int title, MenuKind kind,
                  const ShownCaption& caption, bool checked) {
    pageAddMenuEntry(window, entry, title, static_cast<int>(kind), caption.text.data(),
                     caption.text.size(), caption.keyStart, caption.keyLength, checked ? 1 : 0);
}

void setMenuChecked(WindowNumber window, int entry, bool checked) {
    pageSetMenuChecked(window, entry, checked ? 1 : 0);
}

void showMenu(WindowNumber window, int title, int highlighted, bool dropped) {
    pageShowMenu(window, title, highlighted, dropped ? 1 : 0);
}

// The one request that sends the whole `ElementPlace`, layer included. The look is packed by
// `lookBits`, whose bits the page takes apart again by the same `LookFlag` numbers.
void createControl(WindowNumber window, int control, ElementKind kind, int parent,
                   const ElementPlace& place, const ElementLook& look, std::string_view name) {
    pageCreateControl(window, control, static_cast<int>(kind), parent, place.x, place.y,
                      place.width, place.height, place.layer, lookBits(look), name.data(),
                      name.size());
}

void setColours(WindowNumber window, int control, std::int32_t background,
                std::int32_t foreground) {
    pageSetColours(window, control, background, foreground);
}

void setFont(WindowNumber window, int control, const CssFont& font) {
    pageSetFont(window, control, font.family.data(), font.family.size(), font.points, font.weight,
                fontStyle(font));
}

void setCaption(WindowNumber window, int control, const ShownCaption& caption) {
    pageSetCaption(window, control, caption.text.data(), caption.text.size(), caption.keyStart,
                   caption.keyLength);
}

void setAccessibleName(WindowNumber window, int control, std::string_view name) {
    pageSetAccessibleName(window, control, name.data(), name.size());
}

// As with `setIcon`, the size of the pixel data is implied by the picture's width and height.
void setPointer(WindowNumber window, int control, const Picture& picture, int hotX, int hotY) {
    pageSetPointer(window, control, picture.width, picture.height, picture.rgba.data(), hotX, hotY);
}

void setEnabled(WindowNumber window, int control, bool enabled) {
    pageSetEnabled(window, control, enabled ? 1 : 0);
}

void setChosen(WindowNumber window, int control) {
    pageSetChosen(window, control);
}

// An import has no bool to return, so any number but 0 counts as chosen.
bool chosen(WindowNumber window, int control) {
    return pageChosen(window, control) != 0;
}

void setText(WindowNumber window, int control, std::string_view text) {
    pageSetText(window, control, text.data(), text.size());
}

// Asks for the length first, so that the string has its full size before the page writes into it.
// The size is in bytes: "né" makes a string of 3, not 2. An empty text box gives length 0, and
// `data()` is still a valid pointer then. Nothing may call `pageTextLength` for another control
// between the two steps. The result is the caller's own copy, which later typing does not change.
std::string text(WindowNumber window, int control) {
    std::string typed(pageTextLength(window, control), '\0');
    pageCopyText(typed.data());
    return typed;
}

void announce(WindowNumber window, std::string_view text) {
    pageAnnounce(window, text.data(), text.size());
}

void focusControl(WindowNumber window, int control, bool selectAll, bool now) {
    pageFocusControl(window, control, selectAll ? 1 : 0, now ? 1 : 0);
}

// The colour must already be in the page's order, 0xRRGGBB. A toolkit `Colour` has red in its
// lowest byte and goes through `pageColour` first: 0x00C68C30 becomes 0x308CC6. Passed on
// unconverted, it would show with red and blue swapped.
void setColourProperty(std::string_view name, std::uint32_t colour) {
    pageSetColourProperty(name.data(), name.size(), colour);
}

// Also handed to the core's `chooseFont` as its test for a face, so its signature has to keep
// fitting there. It takes the bare face name, not the quoted CSS family list that `CssFont` holds.
bool hasFace(std::string_view face) {
    return pageHasFace(face.data(), face.size()) != 0;
}

void openAddress(std::string_view address) {
    pageOpenAddress(address.data(), address.size());
}

// Unlike `run`, this returns, so the code after the call still runs.
void quit() {
    pageQuit();
}

// The page gets `session` as a bare address and gives it back in later calls, so the object must
// outlive this call and stay where it is. The header promises that this function never returns,
// which holds only because `pageRun` does not.
void run(void* session) {
    pageRun(session);
}

}  // namespace sumora::toolkit::web::page
