/*
 * Turns a window's layout into elements of the page and keeps them in step as the window changes.
 * Calls to the page name the window by number_ and a control or menu entry by its index in the
 * layout, with -1 for none; indexes that come back from the page pass through control() or
 * menuEntry() before they are used as ids. The constructor creates the window first, then its menu
 * and controls, and joins the desktop last. The on-screen keypad hangs on screen_, touchScreen_
 * and beside_ together, so code that changes one of them must afterwards run askSystemKeyboard and
 * showKeypadState.
 */
#include "ui/toolkit/web/form_window.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/fail.h"
#include "ui/toolkit/layout_check.h"
#include "ui/toolkit/layout_pixels.h"
#include "ui/toolkit/menu_checks.h"
#include "ui/toolkit/stacking_order.h"
#include "ui/toolkit/twips.h"
#include "ui/toolkit/web/look.h"
#include "ui/toolkit/web/pictures.h"

namespace sumora::toolkit::web {

namespace {

// CSS pixels are 1/96 inch.
constexpr int kCssDpi = 96;

// Ids index the layout's vectors and are unsigned; the page's calls take int, which leaves -1 free
// to mean none.
int asInt(std::size_t id) {
    return static_cast<int>(id);
}

// Frame leaves the switch and shares the final return, so the function returns a value on every
// path.
page::ElementKind elementKind(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return page::ElementKind::Label;
        case ControlKind::TextBox:
            return page::ElementKind::TextBox;
        case ControlKind::CommandButton:
            return page::ElementKind::CommandButton;
        case ControlKind::OptionButton:
            return page::ElementKind::OptionButton;
        case ControlKind::Frame:
            break;
    }
    return page::ElementKind::Frame;
}

// Never gives CheckItem: a check mark depends on the whole menu and not on the entry's kind alone,
// so addMenuEntry decides that first.
page::MenuKind menuKind(MenuEntryKind kind) {
    switch (kind) {
        case MenuEntryKind::Title:
            return page::MenuKind::Title;
        case MenuEntryKind::Item:
            return page::MenuKind::Item;
        case MenuEntryKind::Separator:
            break;
    }
    return page::MenuKind::Separator;
}

// A label shows its caption as written; the other kinds underline their access key.
page::ShownCaption shownAs(ControlKind kind, std::string_view caption) {
    if (kind == ControlKind::Label) {
        return {.text = std::string(caption)};
    }
    return shownCaption(caption);
}

// A colour the layout leaves unset becomes -1. The web:: qualifier reaches the overload for a
// plain Colour; the bare name would find this function first.
std::int32_t pageColour(const std::optional<Colour>& colour) {
    return colour ? static_cast<std::int32_t>(web::pageColour(*colour)) : -1;
}

}  // namespace

FormWindow::FormWindow(WindowSpec spec, WindowEvents& events, Desktop& desktop,
                       page::WindowNumber number, int layer)
    : BuiltWindow(std::move(spec), events), desktop_(desktop), number_(number), layer_(layer) {
    // The parameter `spec` has been moved into the base class and is empty-handed by now, so
    // everything below reads the stored layout through this->spec().
    const WindowSpec& layout = this->spec();
    const PixelRect onPage = windowPixels(layout, kCssDpi);
    page::createWindow(number_, layer_,
                       layout.frame == WindowFrame::TitleOnlyTool ? page::WindowKind::TitleOnly
                                                                  : page::WindowKind::Sizable,
                       {.left = onPage.x,
                        .top = onPage.y,
                        .clientWidth = onPage.width,
                        .clientHeight = onPage.height},
                       web::pageColour(layout.background), layout.name);
    setTitle(layout.title);
    page::setDefaultFont(number_, defaultCssFont());
    if (layout.icon != nullptr) {
        const std::vector<std::uint8_t> rgba = rgbaPixels(*layout.icon);
        page::setIcon(number_,
                      {.width = layout.icon->width, .height = layout.icon->height, .rgba = rgba});
    }
    buildMenu();

    // parents_ is filled for every control before the first build call, because build looks up a
    // control's frame there, and showScreen uses the same entries later.
    const std::size_t count = layout.controls.size();
    parents_.reserve(count);
    for (ControlId id = 0; id < count; ++id) {
        // A frame's element holds what is drawn in it, so that the browser groups an option
        // group under the frame's caption.
        parents_.push_back(frameAround(layout, id));
    }
    // Each control paints over those before it in the stacking order.
    std::vector<int> layers(count, 0);
    // Turns the stacking order round into a layer for each control: the order 2, 0, 1 gives
    // control 2 layer 0, control 0 layer 1 and control 1 layer 2.
    const std::vector<ControlId> order = stackingOrder(layout);
    for (std::size_t place = 0; place < order.size(); ++place) {
        layers[order[place]] = asInt(place);
    }
    // The elements follow the tab order, each frame before what lies in it, so that the browser
    // reads them, and walks an option group, in the window's own order.
    std::vector<ControlId> byTabPlace(count);
    // Inverts the tab places: controls 0, 1, 2 with places 2, 0, 1 give the order 1, 2, 0. This
    // relies on the places being exactly 0 to count - 1, each used once; a repeated place would
    // drop a control from the list.
    for (ControlId id = 0; id < count; ++id) {
        byTabPlace[static_cast<std::size_t>(layout.controls[id].tabPlace)] = id;
    }
    std::vector<char> built(count, 0);
    for (const ControlId id : byTabPlace) {
        build(id, layers, built);
    }
    // Joins the desktop last, when all the elements that the desktop's calls may touch exist.
    desktop_.add(*this);
}

// Leaves the desktop before the elements go, the reverse of construction, so the desktop no longer
// holds this window once its number means nothing to the page.
FormWindow::~FormWindow() {
    desktop_.remove(*this);
    page::removeWindow(number_);
}

// Hands over each title before its entries, so that the page has the title by the time an entry
// names it.
void FormWindow::buildMenu() {
    for (const MenuTitle& title : menuTitles(spec().menu)) {
        addMenuEntry(title.title, title.title);
        for (const MenuId id : title.entries) {
            addMenuEntry(id, title.title);
        }
    }
}

void FormWindow::addMenuEntry(MenuId id, MenuId title) {
    const MenuEntry& entry = spec().menu[id];
    const page::MenuKind kind =
        carriesCheckMark(spec().menu, id) ? page::MenuKind::CheckItem : menuKind(entry.kind);
    // A separator is sent with an empty caption, whatever its entry holds. The check mark's state
    // comes from checked(id), so the page starts with what the base class holds.
    page::addMenuEntry(
        number_, asInt(id), asInt(title), kind,
        entry.kind == MenuEntryKind::Separator ? page::ShownCaption{} : shownCaption(entry.caption),
        checked(id));
}

// Creates one control's element, its frame first. If option 1 has tab place 2 and its frame 3 has
// place 5, the turn of option 1 builds frame 3 and then option 1; when place 5 comes round,
// `built` is already set and the call returns at once.
void FormWindow::build(ControlId control, const std::vector<int>& layers,
                       std::vector<char>& built) {
    if (built[control] != 0) {
        return;
    }
    built[control] = 1;
    const std::optional<ControlId> parent = parents_[control];
    if (parent) {
        build(*parent, layers, built);
    }
    const ControlSpec& spec = controlSpec(control);
    // The same parent goes to controlPixels and to createControl, so the rectangle is worked out
    // for the element that will hold the control.
    const PixelRect r = controlPixels(this->spec(), control, parent, kCssDpi);
    page::createControl(
        number_, asInt(control), elementKind(spec.kind), parent ? asInt(*parent) : -1,
        {.x = r.x, .y = r.y, .width = r.width, .height = r.height, .layer = layers[control]},
        {.alignRight = spec.alignment == Alignment::Right,
         .alignCenter = spec.alignment == Alignment::Center,
         .wordWrap = spec.wordWrap,
         .visible = spec.visible},
        spec.name);
    // One colour may be set without the other; the unset one goes as -1.
    if (spec.background || spec.foreground) {
        page::setColours(number_, asInt(control), pageColour(spec.background),
                         pageColour(spec.foreground));
    }
    if (spec.font) {
        page::setFont(number_, asInt(control), cssFont(*spec.font));
    }
    if (spec.pointer != nullptr) {
        const std::vector<std::uint8_t> rgba = rgbaPixels(spec.pointer->image);
        page::setPointer(number_, asInt(control),
                         {.width = spec.pointer->image.width,
                          .height = spec.pointer->image.height,
                          .rgba = rgba},
                         spec.pointer->hotX, spec.pointer->hotY);
    }
    // A text box's caption is its starting text and is shown unaltered. The other kinds go through
    // showCaption, which handles the access key and sets the accessible name as well.
    if (spec.kind == ControlKind::TextBox) {
        page::setText(number_, asInt(control), spec.caption);
        page::setAccessibleName(number_, asInt(control), accessibleName(control));
    } else {
        showCaption(control, caption(control));
    }
    if (spec.kind == ControlKind::OptionButton && spec.chosen) {
        page::setChosen(number_, asInt(control));
    }
    // Calls the page directly and not showEnabled, which would also work out the keypad while
    // controls are still being built.
    if (!spec.enabled) {
        page::setEnabled(number_, asInt(control), false);
    }
}

void FormWindow::setTitle(std::string_view title) {
    page::setTitle(number_, title);
    // The window that owns every other (the start-up window) names the page, as a program's
    // main window names its entry in the task bar.
    if (layer_ == 0) {
        page::setDocumentTitle(title);
    }
}

// Enabling or disabling a control can change which text box the keypad serves, so that is worked
// out again.
void FormWindow::showEnabled(ControlId control, bool enabled) {
    page::setEnabled(number_, asInt(control), enabled);
    showKeypadState();
}

void FormWindow::showScreen(const ScreenLayout* screen, const bool touchScreen) {
    // Compares addresses, not contents: the same layout with a new touch setting skips the
    // relayout and only updates the keyboard and keypad below. screen_ keeps the pointer, so the
    // layout must stay where it is while it is shown.
    const bool changed = screen != screen_;
    screen_ = screen;
    touchScreen_ = touchScreen;
    if (changed) {
        // A menu left open would hang where its title was.
        closeMenu();
        // `laid` is a separate copy and spec() stays as built, which is how nullptr brings the
        // window's own layout back.
        const WindowSpec laid = screen != nullptr ? onScreen(spec(), *screen) : spec();
        const PixelRect frame = windowPixels(laid, kCssDpi);
        page::placeFrame(number_, frame.width, frame.height, screen != nullptr);
        page::placeWindow(number_, frame.x, frame.y);
        page::CssFont font = defaultCssFont();
        if (screen != nullptr) {
            font.points = screen->fontPoints;
        }
        page::setDefaultFont(number_, font);
        // parents_ still dates from construction, so a screen layout moves controls within their
        // frames but not from one frame to another. Controls without a font of their own are left
        // to the default font set above.
        for (ControlId id = 0; id < laid.controls.size(); ++id) {
            const PixelRect r = controlPixels(laid, id, parents_[id], kCssDpi);
            page::placeControl(number_, asInt(id),
                               {.x = r.x, .y = r.y, .width = r.width, .height = r.height});
            if (const std::optional<Font>& own = laid.controls[id].font) {
                page::setFont(number_, asInt(id), cssFont(*own));
            }
        }
        // Dropping beside_ together with its keys matters: if it stayed set, showKeypadBeside
        // would find the same keypad equal, return early and leave the window without keys.
        page::clearKeypad(number_);
        if (beside_) {
            beside_.reset();
            page::setKeypadOnScreen(number_, false);
        }
        if (screen != nullptr) {
            const std::vector<Rect> keys = keypadKeyRects(*screen);
            for (std::size_t key = 0; key < keys.size(); ++key) {
                const Rect& k = keys[key];
                // A twip is 1/1440 inch, so at 96 pixels per inch 15 twips make one pixel: a key
                // 600 twips wide becomes 40 pixels.
                const PixelRect r = twipsToPixels(k.left, k.top, k.width, k.height, kCssDpi);
                page::addKeypadKey(number_, asInt(key),
                                   {.x = r.x, .y = r.y, .width = r.width, .height = r.height},
                                   kKeypadKeys[key].caption, kKeypadKeys[key].name);
            }
        }
    }
    // Runs even when the layout is the same, since touchScreen alone decides whether a keypad can
    // be offered.
    askSystemKeyboard();
    showKeypadState();
}

// Does nothing when the keypad is unchanged; otherwise it clears the old keys, tells the page
// whether the keypad lies on the screen, and adds the new keys. An empty `keypad` stops after the
// clearing.
void FormWindow::showKeypadBeside(const std::optional<ScreenKeypad>& keypad) {
    if (keypad == beside_) {
        return;
    }
    beside_ = keypad;
    page::clearKeypad(number_);
    page::setKeypadOnScreen(number_, beside_.has_value());
    if (beside_) {
        const std::vector<FrameRect> keys = screenKeypadKeys(*beside_);
        for (std::size_t key = 0; key < keys.size(); ++key) {
            const FrameRect& k = keys[key];
            // These rectangles are not converted from twips. The casts drop any fraction, so 41.8
            // becomes 41.
            page::addKeypadKey(number_, asInt(key),
                               {.x = static_cast<int>(k.left),
                                .y = static_cast<int>(k.top),
                                .width = static_cast<int>(k.width),
                                .height = static_cast<int>(k.height)},
                               kKeypadKeys[key].caption, kKeypadKeys[key].name);
        }
    }
    askSystemKeyboard();
    showKeypadState();
}

// Without a touch screen the answer is false, even for a layout that has keypad columns.
bool FormWindow::keypadOffered() const {
    return touchScreen_ && (beside_ || (screen_ != nullptr && screen_->keypadColumns > 0));
}

void FormWindow::askSystemKeyboard() const {
    // Where the keypad types, the system's keyboard would only cover it and the grid.
    const bool keypad = keypadOffered();
    for (ControlId id = 0; id < spec().controls.size(); ++id) {
        if (controlSpec(id).kind == ControlKind::TextBox) {
            page::setSystemKeyboard(number_, asInt(id), !keypad);
        }
    }
}

// Works out the served box afresh from the present state and sends -1 when there is none, so it
// can be called after any change without knowing what changed.
void FormWindow::showKeypadState() {
    const std::optional<ControlId> box =
        keypadTarget(*this, screen_, touchScreen_, beside_.has_value());
    page::showKeypad(number_, box ? asInt(*box) : -1);
}

void FormWindow::keypadPressed(const int key, const int control, const std::string_view before,
                               const std::string_view selected, const std::string_view after) {
    // Checked before `key` is used as an index into kKeypadKeys below.
    if (key < 0 || static_cast<std::size_t>(key) >= kKeypadKeys.size()) {
        fail(std::out_of_range("the page named keypad key " + std::to_string(key)));
    }
    // A key for a box that the keypad no longer serves (the mode changed under the finger) types
    // nothing.
    const std::optional<ControlId> box =
        keypadTarget(*this, screen_, touchScreen_, beside_.has_value());
    if (!box || *box != this->control(control)) {
        return;
    }
    const TypedText typed =
        typeOnKeypad(before, selected, after, kKeypadKeys[static_cast<std::size_t>(key)]);
    // The page gets the whole new text and the caret, since it holds the box's text. `control` was
    // matched to the served box above, so the page's own number can go back as it came.
    page::setTextAndCaret(number_, control, typed.text, typed.caret);
}

// Hiding tells the desktop first and then the page. Showing goes the other way, because a browser
// gives no focus to an element that is not displayed.
void FormWindow::setVisible(bool visible) {
    if (!visible) {
        desktop_.hidden(*this);
        page::showWindow(number_, false);
        showKeypadState();
        return;
    }
    // Shown in front of the windows of its layer, and active.
    page::showWindow(number_, true);
    desktop_.shown(*this);
}

// Steps in only when an active window has no control able to hold the focus. Losing activity
// changes just the keypad here.
void FormWindow::showActive(bool active) {
    const std::optional<ControlId> now = focused();
    if (active && (!now || !available(*now))) {
        // Nothing can take the focus: the window itself holds the keyboard.
        page::focusControl(number_, -1, false, true);
    }
    showKeypadState();
}

// A window with 5 controls accepts 0 to 4. The -1 that stands for the window itself in a focus
// report fails here, so it has to be handled before this call.
ControlId FormWindow::control(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= spec().controls.size()) {
        fail(std::out_of_range("the page named control " + std::to_string(index) + " of " +
                               spec().name));
    }
    return static_cast<ControlId>(index);
}

// The index counts every entry of the layout's menu, titles and separators included.
MenuId FormWindow::menuEntry(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= spec().menu.size()) {
        fail(std::out_of_range("the page named menu entry " + std::to_string(index) + " of " +
                               spec().name));
    }
    return static_cast<MenuId>(index);
}

// The handle is this object's address. It holds for the window's lifetime, as the class can be
// neither copied nor moved.
NativeHandle FormWindow::nativeHandle() const {
    return reinterpret_cast<NativeHandle>(this);
}

void FormWindow::showCaption(ControlId control, std::string_view caption) {
    page::setCaption(number_, asInt(control), shownAs(controlSpec(control).kind, caption));
    page::setAccessibleName(number_, asInt(control), accessibleName(control));
}

// Reads the page each time; no copy of the typed text is kept in this class.
std::string FormWindow::typedText(ControlId textBox) const {
    return page::text(number_, asInt(textBox));
}

void FormWindow::showText(ControlId textBox, std::string_view text) {
    page::setText(number_, asInt(textBox), text);
}

// The page announces by window, so the text box is not passed on.
void FormWindow::announce(ControlId /*textBox*/, std::string_view text) {
    page::announce(number_, text);
}

void FormWindow::showChecked(MenuId item, bool checked) {
    page::setMenuChecked(number_, asInt(item), checked);
}

// In a window that is inactive or hidden, focusNow() is false and the page only marks where the
// focus will go.
void FormWindow::showFocus(ControlId control, FocusReason /*reason*/, bool selectText) {
    page::focusControl(number_, asInt(control), selectText, focusNow());
    showKeypadState();
}

// Only the chosen option is sent: a browser unchecks the other radio inputs of a group itself.
void FormWindow::showChosen(ControlId option) {
    page::setChosen(number_, asInt(option));
}

void FormWindow::showMenu(std::optional<MenuId> title, std::optional<MenuId> marked, bool dropped) {
    page::showMenu(number_, title ? asInt(*title) : -1, marked ? asInt(*marked) : -1, dropped);
    // A closed menu gives the keyboard back to the control that had it.
    if (!title) {
        // Passes false for selectText, so returning from a menu does not ask for the box's whole
        // text to be selected.
        if (const std::optional<ControlId> focus = focused()) {
            page::focusControl(number_, asInt(*focus), false, focusNow());
        }
    }
}

}  // namespace sumora::toolkit::web
