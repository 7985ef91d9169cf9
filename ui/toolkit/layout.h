#pragma once

// A window described as data. The layouts of the program's windows are written in these
// types, and every backend builds real windows from them. Places and sizes are in twips
// (1/1440 inch) and colours in the 0x00BBGGRR form, exactly as the layouts state them.
// Every member has an initializer, so that a layout written with designated initializers
// names only what differs from the defaults.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/images.h"

namespace sumora::toolkit {

// 0x00BBGGRR: the low byte is red, the next green, the next blue.
using Colour = std::uint32_t;

constexpr int red(Colour c) {
    return static_cast<int>(c & 0xFFU);
}
constexpr int green(Colour c) {
    return static_cast<int>((c >> 8U) & 0xFFU);
}
constexpr int blue(Colour c) {
    return static_cast<int>((c >> 16U) & 0xFFU);
}
constexpr Colour rgb(int r, int g, int b) {
    return static_cast<Colour>(r & 0xFF) | (static_cast<Colour>(g & 0xFF) << 8U) |
           (static_cast<Colour>(b & 0xFF) << 16U);
}

// A control's rectangle in twips, measured from its parent's top-left corner.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// The layouts name only some members of these structs; the braces on the others keep the
// compiler's missing-initializer warning that leaving them out is meant.
// NOLINTBEGIN(readability-redundant-member-init)
struct Font {
    std::string face{};
    double points = 0.0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    int charset = 0;

    friend bool operator==(const Font&, const Font&) = default;
};

enum class ControlKind { Label, TextBox, CommandButton, OptionButton, Frame };

enum class Alignment { Left, Right, Center };

// What a backend writes for the alignment: one of its three values.
template <typename Value>
constexpr Value byAlignment(Alignment alignment, Value left, Value right, Value center) {
    switch (alignment) {
        case Alignment::Right:
            return right;
        case Alignment::Center:
            return center;
        case Alignment::Left:
            break;
    }
    return left;
}

enum class WindowFrame {
    // Title bar with system menu, close, minimise and maximise; resizable; in the task bar.
    Sizable,
    // Title bar showing the title only: no system menu or buttons; not in the task bar.
    TitleOnlyTool,
};

// One control. std::nullopt for a colour or the font means the toolkit's standard one for
// that kind of control.
struct ControlSpec {
    ControlKind kind = ControlKind::Label;
    std::string name{};
    std::string caption{};  // "&" marks the access key
    Rect rect{};
    std::optional<Colour> background{};
    std::optional<Colour> foreground{};
    std::string parent{};  // empty: the window's client area
    std::optional<Font> font{};
    Alignment alignment = Alignment::Left;
    bool wordWrap = false;
    bool enabled = true;
    bool visible = true;
    bool chosen = false;  // option buttons
    int tabPlace = 0;
    const PointerImage* pointer = nullptr;  // static data; nullptr: the default pointer
    // For assistive technology; empty: the caption without its "&".
    std::string accessibleName{};
};

enum class MenuEntryKind { Title, Item, Separator };

// Menus as one flat table, in order: a Title starts a menu, the Items and Separators after it
// belong to it.
struct MenuEntry {
    MenuEntryKind kind = MenuEntryKind::Item;
    std::string name{};
    std::string caption{};
    bool checked = false;
};

// `front` lies in front of `behind` where their rectangles overlap.
struct Stacking {
    std::string front{};
    std::string behind{};
};

// The shape of screen that a further layout of a window is drawn up for: a phone held upright, or
// on its side.
enum class ScreenShape { Upright, OnItsSide };

// A control's rectangle on a further layout, by the control's name.
struct ControlPlace {
    std::string name{};
    Rect rect{};
};

// The same window laid out anew for a narrow screen, where the window as laid out for the desktop
// would be drawn too small to read or tap: only the places, the sizes and the fonts' sizes
// differ; every control, name, caption, tab place, access key and menu entry is the window's own.
struct ScreenLayout {
    ScreenShape shape = ScreenShape::Upright;
    int clientWidth = 0;  // twips
    int clientHeight = 0;
    int left = 0;  // twips in the windows' own coordinates, as WindowSpec::left and top
    int top = 0;
    // The size of the window's default font here; a control with a font of its own has it at its
    // own size times fontScale.
    double fontPoints = 0.0;
    double fontScale = 1.0;
    std::vector<ControlPlace> places{};  // every control once
    // Where a touch screen's keypad for a text box shows while that box has the focus, in a
    // place that no control takes, so that nothing moves or hides when it shows; with its keys in
    // this many columns. No keypad where keypadColumns is 0.
    Rect keypad{};
    int keypadColumns = 0;
};

struct WindowSpec {
    std::string name{};
    std::string title{};
    int clientWidth = 0;  // twips
    int clientHeight = 0;
    int left = 0;  // twips from the screen's top-left corner
    int top = 0;
    Colour background = 0;
    WindowFrame frame = WindowFrame::Sizable;
    const IndexedImage* icon = nullptr;  // static data; nullptr: no icon of its own
    std::vector<MenuEntry> menu{};
    std::vector<ControlSpec> controls{};
    std::vector<Stacking> stacking{};
    // Rows of control names across which the arrow keys move the keyboard focus: Up, Down, Left
    // and Right go to the neighbouring control in that direction, passing over one that cannot
    // take the focus, and stop at the grid's edge instead of wrapping or leaving the grid. Keys
    // on controls outside the grid behave as the toolkit's controls do by themselves.
    std::vector<std::vector<std::string>> arrowGrid{};
    // Further layouts of the same window for narrow screens (ScreenLayout), in order; a backend
    // that draws the window at one size only passes them by.
    std::vector<ScreenLayout> screens{};
};
// NOLINTEND(readability-redundant-member-init)

// Indices into WindowSpec::controls and WindowSpec::menu: how handlers name what they change.
using ControlId = std::size_t;
using MenuId = std::size_t;

// Looks a control or menu entry up by name; nothing for an unknown name.
[[nodiscard]] std::optional<ControlId> findControl(const WindowSpec& spec, std::string_view name);
[[nodiscard]] std::optional<MenuId> findMenu(const WindowSpec& spec, std::string_view name);

// The same for a name that must be there: an unknown name is a programming error
// (std::out_of_range, see base/fail.h), so a misspelt name fails at the first build rather than
// acting on the wrong control.
ControlId controlId(const WindowSpec& spec, std::string_view name);
MenuId menuId(const WindowSpec& spec, std::string_view name);

}  // namespace sumora::toolkit
