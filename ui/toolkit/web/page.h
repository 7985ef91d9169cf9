#pragma once

// What the program asks of the page (page/page.js): each request one function imported from the
// page's "page" module. The page makes and changes elements and reports the user's input back
// through the exports (exports.cpp); it decides nothing. Windows are numbered by the session,
// controls and menu entries by their index in the window's layout; -1 stands for none. Texts are
// UTF-8, colours 0xRRGGBB, places and sizes CSS pixels.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ui/toolkit/access_keys.h"
#include "ui/toolkit/web/page_numbering.h"

namespace sumora::toolkit::web::page {

// A caption as shown, with the bytes of its access key (underlined).
using toolkit::ShownCaption;
using WindowNumber = int;

struct WindowPlace {
    int left = 0;
    int top = 0;
    int clientWidth = 0;
    int clientHeight = 0;
};

struct ElementPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Further towards the front the higher, among the element's siblings.
    int layer = 0;
};

struct ElementLook {
    bool alignRight = false;
    bool alignCenter = false;
    bool wordWrap = false;
    bool visible = true;
};

// A font as CSS takes it. An empty family keeps the window's default face, which is drawn
// semi-condensed (defaultWidth).
struct CssFont {
    std::string family;
    double points = 0.0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    bool defaultWidth = false;
};

// RGBA pixels, row by row from the top-left one.
struct Picture {
    int width = 0;
    int height = 0;
    std::span<const std::uint8_t> rgba;
};

// A hidden window; a window of a higher layer stays in front of those of lower layers.
void createWindow(WindowNumber window, int layer, WindowKind kind, const WindowPlace& place,
                  std::uint32_t background, std::string_view name);
void setTitle(WindowNumber window, std::string_view title);
// The title of the page itself, as the browser shows it in its tab.
void setDocumentTitle(std::string_view title);
void setIcon(WindowNumber window, const Picture& icon);
void setDefaultFont(WindowNumber window, const CssFont& font);
// Shows the window in front of the others of its layer, or hides it.
void showWindow(WindowNumber window, bool visible);
void removeWindow(WindowNumber window);
// Draws every window at `scale` times its size, a point (x, y) of the windows' own coordinates
// at (left + scale * x, top + scale * y) of the viewport.
void placeDesktop(double scale, double left, double top);
// Moves the window's frame to (left, top) of the windows' own coordinates.
void placeWindow(WindowNumber window, double left, double top);

// Gives the window's client area a new size, and its frame the desktop's bars or the taller ones
// of a touch screen's layout (kTouchChrome).
void placeFrame(WindowNumber window, int clientWidth, int clientHeight, bool touchSized);
// Moves and sizes a control's element; its layer stays.
void placeControl(WindowNumber window, int control, const ElementPlace& place);
// The keypad of a touch screen's layout: its keys taken away, a key added (numbered in the
// core's order), and shown for the text box `control` (-1 hides it).
void clearKeypad(WindowNumber window);
void addKeypadKey(WindowNumber window, int key, const ElementPlace& place, std::string_view caption,
                  std::string_view name);
void showKeypad(WindowNumber window, int control);
// Whether the keypad's keys are placed in the viewport, in front of the windows and not scaled
// with them (a keypad beside the window), or from the client area's corner (a screen layout's).
void setKeypadOnScreen(WindowNumber window, bool onScreen);
// Whether the text box asks for the system's on-screen keyboard when it takes the focus.
void setSystemKeyboard(WindowNumber window, int control, bool asked);
// The text box's text, with the caret after `caret` bytes of it.
void setTextAndCaret(WindowNumber window, int control, std::string_view text, std::size_t caret);

void addMenuEntry(WindowNumber window, int entry, int title, MenuKind kind,
                  const ShownCaption& caption, bool checked);
void setMenuChecked(WindowNumber window, int entry, bool checked);
// Opens the menu under `title` (-1 closes every menu) with `highlighted` marked and focused (-1:
// the menu itself takes the focus); while not `dropped`, marks the title alone in the menu bar,
// focused, with its menu closed.
void showMenu(WindowNumber window, int title, int highlighted, bool dropped);

void createControl(WindowNumber window, int control, ElementKind kind, int parent,
                   const ElementPlace& place, const ElementLook& look, std::string_view name);
void setColours(WindowNumber window, int control, std::int32_t background, std::int32_t foreground);
void setFont(WindowNumber window, int control, const CssFont& font);
void setCaption(WindowNumber window, int control, const ShownCaption& caption);
void setAccessibleName(WindowNumber window, int control, std::string_view name);
void setPointer(WindowNumber window, int control, const Picture& picture, int hotX, int hotY);
void setEnabled(WindowNumber window, int control, bool enabled);
void setChosen(WindowNumber window, int control);
[[nodiscard]] bool chosen(WindowNumber window, int control);
void setText(WindowNumber window, int control, std::string_view text);
[[nodiscard]] std::string text(WindowNumber window, int control);
// Says the text through assistive technology (the window's live region), every time, also when
// it is the text said before.
void announce(WindowNumber window, std::string_view text);
// Makes the control the window's focus control, and with `now` gives it the keyboard focus, its
// text selected with `selectAll`. Control -1: the window itself takes the focus.
void focusControl(WindowNumber window, int control, bool selectAll, bool now);

// A CSS custom property of the page, `--name`, as a colour.
void setColourProperty(std::string_view name, std::uint32_t colour);
// Whether the browser has the face installed.
[[nodiscard]] bool hasFace(std::string_view face);
// Opens the address in a new browsing context that cannot reach back into the page.
void openAddress(std::string_view address);
// The program has ended: the page takes its windows down once the current event is handled.
void quit();
// Hands the running program to the page, which calls it from then on, and goes back to the
// browser's event loop without returning.
[[noreturn]] void run(void* session);

}  // namespace sumora::toolkit::web::page
