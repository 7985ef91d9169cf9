// The keys and clicks inside an open menu of a menu bar drawn by the program, on the small
// window's menus: File (Open, Save, a separator, Exit) and Help (About).
#include "ui/toolkit/menu_walk.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "tests/toolkit/small_window.h"

namespace sumora::toolkit {
namespace {

using Kind = MenuWalk::Outcome::Kind;

// A menu entry by its name in the layout; "" for none.
std::optional<MenuId> entry(const WindowSpec& spec, std::string_view name) {
    if (name.empty()) {
        return std::nullopt;
    }
    return menuId(spec, name);
}

std::string nameOf(const WindowSpec& spec, std::optional<MenuId> id) {
    return id ? spec.menu.at(*id).name : std::string();
}

TEST(MenuWalk, KeysInAnOpenMenu) {
    const WindowSpec spec = tests::smallWindow();
    struct Case {
        // The state before the key: the open title and the marked item ("" for none).
        std::string_view open;
        std::string_view marked;
        MenuKey key;
        char32_t character;
        // The state after it, and what it did.
        std::string_view openAfter;
        std::string_view markedAfter;
        Kind outcome;
        std::string_view chosen;
    };
    using enum MenuKey;
    // clang-format off
    const std::array<Case, 24> cases{{
        // Up and Down step over the separator and wrap at both ends.
        {"mnuFile", "mnuOpen",  Down,      0,     "mnuFile", "mnuSave",  Kind::Changed, ""},
        {"mnuFile", "mnuSave",  Down,      0,     "mnuFile", "mnuExit",  Kind::Changed, ""},
        {"mnuFile", "mnuExit",  Down,      0,     "mnuFile", "mnuOpen",  Kind::Changed, ""},
        {"mnuFile", "mnuOpen",  Up,        0,     "mnuFile", "mnuExit",  Kind::Changed, ""},
        {"mnuFile", "mnuExit",  Up,        0,     "mnuFile", "mnuSave",  Kind::Changed, ""},
        // Nothing marked (opened by a click): Down marks the first item, Up the last.
        {"mnuFile", "",         Down,      0,     "mnuFile", "mnuOpen",  Kind::Changed, ""},
        {"mnuFile", "",         Up,        0,     "mnuFile", "mnuExit",  Kind::Changed, ""},
        {"mnuHelp", "mnuAbout", Down,      0,     "mnuHelp", "mnuAbout", Kind::Changed, ""},
        // Left and Right open the next title's menu with its first item marked, wrapping.
        {"mnuFile", "mnuSave",  Right,     0,     "mnuHelp", "mnuAbout", Kind::Changed, ""},
        {"mnuHelp", "mnuAbout", Right,     0,     "mnuFile", "mnuOpen",  Kind::Changed, ""},
        {"mnuFile", "mnuOpen",  Left,      0,     "mnuHelp", "mnuAbout", Kind::Changed, ""},
        {"mnuHelp", "",         Left,      0,     "mnuFile", "mnuOpen",  Kind::Changed, ""},
        // Enter or Space chooses the marked item and closes; with nothing marked it does nothing.
        {"mnuFile", "mnuSave",  Choose,    0,     "",        "",         Kind::Chosen,  "mnuSave"},
        {"mnuHelp", "mnuAbout", Choose,    0,     "",        "",         Kind::Chosen,  "mnuAbout"},
        {"mnuFile", "",         Choose,    0,     "mnuFile", "",         Kind::Nothing, ""},
        // A letter chooses the item that marks it, in either case; only in the open menu.
        {"mnuFile", "mnuOpen",  Character, U'x',  "",        "",         Kind::Chosen,  "mnuExit"},
        {"mnuFile", "",         Character, U'S',  "",        "",         Kind::Chosen,  "mnuSave"},
        {"mnuHelp", "mnuAbout", Character, U'a',  "",        "",         Kind::Chosen,  "mnuAbout"},
        {"mnuHelp", "mnuAbout", Character, U'o',  "mnuHelp", "mnuAbout", Kind::Nothing, ""},
        {"mnuFile", "mnuSave",  Character, U'h',  "mnuFile", "mnuSave",  Kind::Nothing, ""},
        {"mnuFile", "mnuSave",  Character, U'\u00DF', "mnuFile", "mnuSave", Kind::Nothing, ""},
        // Esc and Tab close it; any other key leaves it as it was.
        {"mnuFile", "mnuSave",  Close,     0,     "",        "",         Kind::Closed,  ""},
        {"mnuHelp", "",         Close,     0,     "",        "",         Kind::Closed,  ""},
        {"mnuFile", "mnuSave",  Other,     0,     "mnuFile", "mnuSave",  Kind::Nothing, ""},
    }};
    // clang-format on
    for (const Case& c : cases) {
        MenuWalk walk(spec.menu);
        walk.open(menuId(spec, c.open), false);
        // Marked as the keyboard marks it: Down from the first item, until the wanted one.
        if (const std::optional<MenuId> wanted = entry(spec, c.marked)) {
            while (walk.marked() != wanted) {
                static_cast<void>(walk.key(MenuKey::Down, 0));
            }
        }
        const std::string what = std::string(c.open) + "/" + std::string(c.marked) + " key " +
                                 std::to_string(static_cast<int>(c.key)) + " " +
                                 std::to_string(static_cast<unsigned>(c.character));
        const MenuWalk::Outcome outcome = walk.key(c.key, c.character);
        EXPECT_EQ(nameOf(spec, walk.openTitle()), c.openAfter) << what;
        EXPECT_EQ(nameOf(spec, walk.marked()), c.markedAfter) << what;
        EXPECT_EQ(outcome.kind, c.outcome) << what;
        if (c.outcome == Kind::Chosen) {
            EXPECT_EQ(nameOf(spec, outcome.item), c.chosen) << what;
        }
    }
}

TEST(MenuWalk, KeyStrokesAsMenuKeys) {
    struct Case {
        KeyStroke stroke;
        MenuKey menu = MenuKey::Other;
    };
    const std::array<Case, 13> cases{{
        {{.key = Key::Up}, MenuKey::Up},
        {{.key = Key::Down}, MenuKey::Down},
        {{.key = Key::Left}, MenuKey::Left},
        {{.key = Key::Right}, MenuKey::Right},
        {{.key = Key::Enter}, MenuKey::Choose},
        {{.key = Key::Space}, MenuKey::Choose},
        {{.key = Key::Escape}, MenuKey::Close},
        {{.key = Key::Tab, .shift = true}, MenuKey::Close},
        {{.key = Key::Character, .character = U'g'}, MenuKey::Character},
        {{.key = Key::Character, .character = U'g', .control = true}, MenuKey::Other},
        {{.key = Key::Home}, MenuKey::Other},
        {{.key = Key::PageDown}, MenuKey::Other},
        {{.key = Key::Other}, MenuKey::Other},
    }};
    for (const Case& c : cases) {
        EXPECT_EQ(menuKey(c.stroke), c.menu) << static_cast<int>(c.stroke.key);
    }
}

TEST(MenuWalk, AClosedMenuTakesNoKey) {
    const WindowSpec spec = tests::smallWindow();
    MenuWalk walk(spec.menu);
    for (const MenuKey key : {MenuKey::Down, MenuKey::Right, MenuKey::Choose, MenuKey::Close}) {
        EXPECT_EQ(walk.key(key, 0).kind, Kind::Nothing);
        EXPECT_FALSE(walk.openTitle());
    }
    EXPECT_EQ(walk.key(MenuKey::Character, U'o').kind, Kind::Nothing);
}

TEST(MenuWalk, ClicksAndThePointerOverTitles) {
    const WindowSpec spec = tests::smallWindow();
    const MenuId file = menuId(spec, "mnuFile");
    const MenuId help = menuId(spec, "mnuHelp");
    MenuWalk walk(spec.menu);
    // Over a title with no menu open: nothing opens.
    EXPECT_EQ(walk.hover(help).kind, Kind::Nothing);
    EXPECT_FALSE(walk.openTitle());
    // A click opens a menu with nothing marked; the pointer over another title moves it there.
    EXPECT_EQ(walk.click(file).kind, Kind::Changed);
    EXPECT_EQ(walk.openTitle(), file);
    EXPECT_FALSE(walk.marked());
    EXPECT_EQ(walk.hover(help).kind, Kind::Changed);
    EXPECT_EQ(walk.openTitle(), help);
    EXPECT_EQ(walk.hover(help).kind, Kind::Nothing);
    // A click on the open title closes it; a click on an item chooses it; a separator is nothing.
    EXPECT_EQ(walk.click(help).kind, Kind::Closed);
    EXPECT_FALSE(walk.openTitle());
    static_cast<void>(walk.click(file));
    EXPECT_EQ(walk.click(menuId(spec, "mnuSep")).kind, Kind::Nothing);
    EXPECT_EQ(walk.openTitle(), file);
    const MenuWalk::Outcome chosen = walk.click(menuId(spec, "mnuExit"));
    EXPECT_EQ(chosen.kind, Kind::Chosen);
    EXPECT_EQ(chosen.item, menuId(spec, "mnuExit"));
    EXPECT_FALSE(walk.openTitle());
}

TEST(MenuWalk, OpenedByTheKeyboardMarksTheFirstItem) {
    const WindowSpec spec = tests::smallWindow();
    MenuWalk walk(spec.menu);
    walk.open(menuId(spec, "mnuFile"), true);
    EXPECT_EQ(walk.marked(), menuId(spec, "mnuOpen"));
    walk.close();
    EXPECT_FALSE(walk.openTitle());
    EXPECT_FALSE(walk.marked());
}

}  // namespace
}  // namespace sumora::toolkit
