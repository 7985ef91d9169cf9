/*
 * Checks a window's layouts for narrow screens, picks the one a screen shows and works out the
 * keypad that goes with it. checkScreenLayouts takes each screen layout through checkPlaces,
 * onScreen, checkLayout and checkGeometry in that order, since the later steps rely on names and
 * sizes that the earlier ones have accepted; the first broken rule ends the check with an
 * exception. For display, chooseLayout weighs the layouts by roomScale, while keypadKeyRects,
 * keypadTarget and typeOnKeypad place the keys, find the text box and compute its new text.
 * Nothing here keeps state between calls.
 */
#include "ui/toolkit/screen_layouts.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "base/fail.h"
#include "ui/toolkit/built_window.h"
#include "ui/toolkit/layout_check.h"

namespace sumora::toolkit {

namespace {

// The gap between two keys of the keypad, on each key's right and lower side: 4 pixels.
constexpr int kKeyGap = 60;

const char* shapeName(ScreenShape shape) {
    return shape == ScreenShape::Upright ? "upright" : "on its side";
}

[[noreturn]] void screenError(const WindowSpec& spec, const ScreenLayout& screen,
                              const std::string& what) {
    fail(std::invalid_argument("layout of " + spec.name + " " + shapeName(screen.shape) + ": " +
                               what));
}

// The comparisons are strict, so rectangles that share an edge do not overlap: with one from 0 to
// 600 and the next starting at 600, 600 < 600 fails.
bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Edges may coincide: a control that fills its frame exactly is held by it.
bool holds(const Rect& outer, const Rect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

// Pairs are matched by name in either order, because an overlap is allowed whichever of the two
// lies in front.
bool paired(const WindowSpec& spec, const std::string& a, const std::string& b) {
    return std::any_of(spec.stacking.begin(), spec.stacking.end(), [&](const Stacking& pair) {
        return (pair.front == a && pair.behind == b) || (pair.front == b && pair.behind == a);
    });
}

void checkPlaces(const WindowSpec& spec, const ScreenLayout& screen) {
    if (screen.clientWidth <= 0 || screen.clientHeight <= 0 || screen.fontPoints <= 0.0 ||
        screen.fontScale <= 0.0) {
        screenError(spec, screen, "its client area and fonts must have a size");
    }
    // One mark per control, indexed by ControlId: the first loop catches unknown and repeated
    // names, the second the controls left without a mark.
    std::vector<char> placed(spec.controls.size(), 0);
    for (const ControlPlace& place : screen.places) {
        const std::optional<ControlId> id = findControl(spec, place.name);
        if (!id) {
            screenError(spec, screen,
                        "it places " + place.name + ", which the window does not have");
        }
        if (placed[*id] != 0) {
            screenError(spec, screen, "it places " + place.name + " twice");
        }
        placed[*id] = 1;
    }
    for (ControlId id = 0; id < spec.controls.size(); ++id) {
        if (placed[id] == 0) {
            screenError(spec, screen, "it does not place " + spec.controls[id].name);
        }
    }
}

// Where the control lies as the user sees it: in its frame's rectangle, or the client area's.
Rect holderArea(const WindowSpec& laid, std::optional<ControlId> holder) {
    if (!holder) {
        return {.left = 0, .top = 0, .width = laid.clientWidth, .height = laid.clientHeight};
    }
    return placeOnWindow(laid, *holder);
}

void checkGeometry(const WindowSpec& spec, const ScreenLayout& screen, const WindowSpec& laid) {
    const std::size_t count = spec.controls.size();
    // Filled completely before the pairs are compared below. An id means the same control in
    // `spec` and `laid`, since onScreen keeps the controls in their order.
    std::vector<std::optional<ControlId>> holders(count);
    for (ControlId id = 0; id < count; ++id) {
        holders[id] = frameAround(laid, id);
        if (holders[id] != frameAround(spec, id)) {
            screenError(spec, screen, spec.controls[id].name + " lies in another frame");
        }
        if (!holds(holderArea(laid, holders[id]), placeOnWindow(laid, id))) {
            screenError(spec, screen, spec.controls[id].name + " lies outside what holds it");
        }
    }
    for (ControlId a = 0; a < count; ++a) {
        for (ControlId b = a + 1; b < count; ++b) {
            const std::string& nameA = spec.controls[a].name;
            const std::string& nameB = spec.controls[b].name;
            // Controls are compared when they share a holder, so one inside a frame is not
            // reported as overlapping that frame. Two controls outside any frame both have an
            // empty holder and are compared too.
            if (holders[a] == holders[b] && !paired(spec, nameA, nameB) &&
                overlap(placeOnWindow(laid, a), placeOnWindow(laid, b))) {
                std::string what = nameA;
                what += " and ";
                what += nameB;
                what += " overlap";
                screenError(spec, screen, what);
            }
        }
    }
    if (screen.keypadColumns < 0) {
        screenError(spec, screen, "its keypad has fewer than no columns");
    }
    // Zero columns means no keypad, so its rectangle is left unchecked.
    if (screen.keypadColumns == 0) {
        return;
    }
    if (!holds(holderArea(laid, std::nullopt), screen.keypad)) {
        screenError(spec, screen, "its keypad lies outside the client area");
    }
    // Unlike the pair test above, this one ignores which frame holds a control, and no stacking
    // pair excuses an overlap.
    for (ControlId id = 0; id < count; ++id) {
        if (overlap(screen.keypad, placeOnWindow(laid, id))) {
            screenError(spec, screen, "its keypad lies over " + spec.controls[id].name);
        }
    }
}

// The first byte of the last character of a UTF-8 text.
std::size_t lastCharacterStart(std::string_view text) {
    std::size_t start = text.size();
    while (start > 0) {
        --start;
        // Bytes of the form 10xxxxxx continue a character, so the walk back stops at the first
        // byte of another form. For the three bytes 31 C3 A9 it passes A9 at index 2 and stops at
        // C3, giving 1; an empty text gives 0.
        if ((static_cast<unsigned char>(text[start]) & 0xC0U) != 0x80U) {
            break;
        }
    }
    return start;
}

}  // namespace

WindowSpec onScreen(const WindowSpec& spec, const ScreenLayout& screen) {
    WindowSpec laid = spec;
    // Ends the recursion: checkLayout on the result finds no screen layouts to check again.
    laid.screens.clear();
    laid.clientWidth = screen.clientWidth;
    laid.clientHeight = screen.clientHeight;
    laid.left = screen.left;
    laid.top = screen.top;
    for (const ControlPlace& place : screen.places) {
        // An unknown name is passed over, and a control placed twice would have its font scaled
        // twice; checkPlaces rules out both before checkScreenLayouts comes here.
        if (const std::optional<ControlId> id = findControl(laid, place.name)) {
            ControlSpec& control = laid.controls[*id];
            control.rect = place.rect;
            if (control.font) {
                control.font->points *= screen.fontScale;
            }
        }
    }
    return laid;
}

void checkScreenLayouts(const WindowSpec& spec) {
    for (const ScreenLayout& screen : spec.screens) {
        checkPlaces(spec, screen);
        const WindowSpec laid = onScreen(spec, screen);
        checkLayout(laid);
        checkGeometry(spec, screen, laid);
    }
}

double roomScale(const AreaSize frame, const AreaSize screen, const double margin) {
    if (frame.width <= 0.0 || frame.height <= 0.0) {
        return 0.0;
    }
    // The tighter axis decides: a 400 by 300 frame on an 816 by 316 screen with margin 8 gets
    // min(800 / 400, 300 / 300) = 1. A screen smaller than its margins gives 0 instead of a
    // negative scale.
    return std::max(0.0, std::min((screen.width - 2 * margin) / frame.width,
                                  (screen.height - 2 * margin) / frame.height));
}

std::size_t chooseLayout(const std::span<const LayoutSize> layouts, const AreaSize screen,
                         const double margin, const double legibleText) {
    const auto shown = [&](const LayoutSize& layout) {
        return roomScale(layout.frame, screen, margin) * layout.textPixels;
    };
    // An empty list also gives 0, which is then not a valid index.
    if (layouts.empty() || shown(layouts[0]) >= legibleText) {
        return 0;
    }
    // The window's own layout competes as the starting best, and the strict comparison keeps the
    // earlier of equals: shown texts of 6, 9 and 9 pixels with a limit of 12 give index 1.
    std::size_t best = 0;
    for (std::size_t index = 1; index < layouts.size(); ++index) {
        if (shown(layouts[index]) > shown(layouts[best])) {
            best = index;
        }
    }
    return best;
}

std::vector<Rect> keypadKeyRects(const ScreenLayout& screen) {
    std::vector<Rect> rects;
    const int columns = screen.keypadColumns;
    if (columns <= 0) {
        return rects;
    }
    const int count = static_cast<int>(kKeypadKeys.size());
    // Rounds up, so that a last row may be partly filled: 13 keys in 3 columns take (13 + 2) / 3 =
    // 5 rows.
    const int rows = (count + columns - 1) / columns;
    const Rect& pad = screen.keypad;
    // Cell edges on whole twips from the keypad's corner, so the cells share its width exactly.
    const auto edge = [](int start, int length, int index, int parts) {
        return start + length * index / parts;
    };
    for (int key = 0; key < count; ++key) {
        const int column = key % columns;
        const int row = key / columns;
        // The length is stretched by one gap so that the last key's gap falls outside the keypad.
        // With a width of 1740 and 3 columns the edges lie at 0, 600, 1200 and 1800; each key is
        // 540 wide and the last ends at 1740.
        const int left = edge(pad.left, pad.width + kKeyGap, column, columns);
        const int top = edge(pad.top, pad.height + kKeyGap, row, rows);
        rects.push_back(
            {.left = left,
             .top = top,
             .width = edge(pad.left, pad.width + kKeyGap, column + 1, columns) - left - kKeyGap,
             .height = edge(pad.top, pad.height + kKeyGap, row + 1, rows) - top - kKeyGap});
    }
    return rects;
}

std::optional<ControlId> keypadTarget(const BuiltWindow& window, const ScreenLayout* screen,
                                      const bool touchScreen, const bool beside) {
    const std::optional<ControlId> box = window.focused();
    const bool offered = beside || (screen != nullptr && screen->keypadColumns > 0);
    // The test of `box` must stay ahead of the two calls that dereference it.
    if (!offered || !touchScreen || !window.isShown() || !window.isActive() || !box ||
        window.controlSpec(*box).kind != ControlKind::TextBox || !window.available(*box)) {
        return std::nullopt;
    }
    return box;
}

TypedText typeOnKeypad(std::string_view before, std::string_view selected, std::string_view after,
                       const KeypadKey& key) {
    // The selection is dropped by leaving it out of the result. With "12" before, "3" selected and
    // "4" after, typing 5 gives "1254" with the caret at 3, and Delete gives "124" with the caret
    // at 2.
    std::string head(before);
    if (key.action == KeypadAction::Type) {
        head += key.character;
    } else if (selected.empty()) {
        // At the start of the text `head` is empty and the erase from 0 changes nothing.
        head.erase(lastCharacterStart(head));
    }
    const std::size_t caret = head.size();
    return {.text = head + std::string(after), .caret = caret};
}

}  // namespace sumora::toolkit
