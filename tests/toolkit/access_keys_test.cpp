// Access keys with no display: how a caption marks its key, and what Alt+letter reaches in a
// small layout and in the program's two windows.
#include "ui/toolkit/access_keys.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "ui/about_window/about_window_layout.h"
#include "ui/main_window/main_window_layout.h"

namespace sumora::toolkit {
namespace {

TEST(AccessKey, TheCharacterAfterASingleAmpersand) {
    struct Case {
        const char* caption = "";
        std::optional<char32_t> key;
        const char* shown = "";
        // The bytes of `shown` that a backend underlines.
        std::size_t keyStart = 0;
        std::size_t keyLength = 0;
    };
    const std::array<Case, 9> cases{{
        {"E&xit", U'x', "Exit", 1, 1},
        {"&Ok!", U'o', "Ok!", 0, 1},
        {"&About....", U'a', "About....", 0, 1},
        {"Operation", std::nullopt, "Operation", 0, 0},
        {"Fish && &Chips", U'c', "Fish & Chips", 7, 1},
        {"Fish && Chips", std::nullopt, "Fish & Chips", 0, 0},
        {"a&&b&", std::nullopt, "a&b&", 0, 0},
        {"&1+1", U'1', "1+1", 0, 1},
        {"Gr\xC3\xBC&\xC3\x9F"
         "e",
         U'\u00DF',
         "Gr\xC3\xBC\xC3\x9F"
         "e",
         4, 2},
    }};
    for (const Case& c : cases) {
        EXPECT_EQ(accessKey(c.caption), c.key) << c.caption;
        EXPECT_EQ(withoutAccessMarks(c.caption), c.shown) << c.caption;
        EXPECT_EQ(shownCaption(c.caption),
                  (ShownCaption{.text = c.shown, .keyStart = c.keyStart, .keyLength = c.keyLength}))
            << c.caption;
    }
}

// Places: 0 cmdGo "&Go", 1 fraPick "&Pick", 2 optOne "&One", 3 lblNote "&Note", 4 txtBox,
// 5 cmdOff "O&ff" (unavailable), 6 cmdAmp "Salt && &Vinegar"; menu "&File" with item "&Open".
WindowSpec smallLayout() {
    WindowSpec spec;
    spec.name = "frmSmall";
    const auto add = [&spec](ControlKind kind, const char* name, const char* caption) {
        spec.controls.push_back({.kind = kind,
                                 .name = name,
                                 .caption = caption,
                                 .tabPlace = static_cast<int>(spec.controls.size())});
    };
    add(ControlKind::CommandButton, "cmdGo", "&Go");
    add(ControlKind::Frame, "fraPick", "&Pick");
    add(ControlKind::OptionButton, "optOne", "&One");
    add(ControlKind::Label, "lblNote", "&Note");
    add(ControlKind::TextBox, "txtBox", "&Text");
    add(ControlKind::CommandButton, "cmdOff", "O&ff");
    add(ControlKind::CommandButton, "cmdAmp", "Salt && &Vinegar");
    spec.menu = {{.kind = MenuEntryKind::Title, .name = "mnuFile", .caption = "&File"},
                 {.kind = MenuEntryKind::Item, .name = "mnuOpen", .caption = "&Open"}};
    return spec;
}

TEST(AccessKeys, AltLetterReachesTheMarkedControlOrMenuTitle) {
    const WindowSpec spec = smallLayout();
    const FocusWalk walk(spec);
    AccessKeys keys(spec);
    const ControlId off = controlId(spec, "cmdOff");
    const Available available = [off](ControlId id) { return id != off; };
    using Kind = AccessAction::Kind;
    const auto press = [&spec](const char* name) {
        return AccessAction{.kind = Kind::Press, .control = controlId(spec, name)};
    };
    struct Case {
        KeyPress key;
        std::optional<AccessAction> action;
    };
    const std::array<Case, 13> cases{{
        {{U'g', true}, press("cmdGo")},
        {{U'G', true}, press("cmdGo")},      // either case
        {{U'g', false}, std::nullopt},       // without Alt a letter is a letter
        {{U'g', true, true}, std::nullopt},  // Ctrl+Alt is another key
        {{U'o', true}, press("optOne")},     // a control before the menu item's letter
        // A frame's key leads to the place after it.
        {{U'p', true}, AccessAction{.kind = Kind::Focus, .control = controlId(spec, "optOne")}},
        {{U'n', true}, std::nullopt},  // a label shows "&Note" as it is
        {{U't', true}, std::nullopt},  // a text box has no caption
        // cmdOff cannot act, so its "f" is the menu title's.
        {{U'f', true}, AccessAction{.kind = Kind::OpenMenu, .menu = menuId(spec, "mnuFile")}},
        {{U'x', true}, std::nullopt},
        {{U'v', true}, press("cmdAmp")},
        {{U's', true}, std::nullopt},  // "&&" marks nothing
        {{U'&', true}, std::nullopt},
    }};
    for (const Case& c : cases) {
        EXPECT_EQ(keys.find(c.key, walk, available), c.action)
            << static_cast<char>(c.key.character) << (c.key.alt ? " with Alt" : "");
    }
    // A changed caption brings its own key.
    keys.setCaption(controlId(spec, "cmdGo"), "Go &East");
    EXPECT_EQ(keys.find({U'g', true}, walk, available), std::nullopt);
    EXPECT_EQ(keys.find({U'e', true}, walk, available), press("cmdGo"));
}

TEST(AccessKeys, TheProgramsWindows) {
    const WindowSpec main = main_window::mainWindowLayout();
    const WindowSpec about = about_window::aboutLayout();
    const Available all = [](ControlId) { return true; };
    const FocusWalk mainWalk(main);
    const FocusWalk aboutWalk(about);
    const AccessKeys mainKeys(main);
    const AccessKeys aboutKeys(about);
    using Kind = AccessAction::Kind;
    struct Case {
        const WindowSpec* spec = nullptr;
        char32_t letter = 0;
        bool alt = false;
        std::optional<AccessAction> action;
    };
    const std::array<Case, 10> cases{{
        {&main, U'x', true, AccessAction{.control = controlId(main, "cmdExit")}},
        {&main, U'c', true, AccessAction{.control = controlId(main, "cmdClear")}},
        {&main, U'm', true, AccessAction{.kind = Kind::OpenMenu, .menu = menuId(main, "mnuMode")}},
        {&main, U'h', true, AccessAction{.kind = Kind::OpenMenu, .menu = menuId(main, "mnuHelp")}},
        // The items' letters act only inside their open menu.
        {&main, U'g', true, std::nullopt},
        {&main, U'a', true, std::nullopt},
        {&main, U'x', false, std::nullopt},
        {&main, U'c', false, std::nullopt},
        {&about, U'o', true, AccessAction{.control = controlId(about, "cmdAboutClose")}},
        {&about, U'o', false, std::nullopt},
    }};
    for (const Case& c : cases) {
        const bool isMain = c.spec == &main;
        const auto found = (isMain ? mainKeys : aboutKeys)
                               .find({c.letter, c.alt}, isMain ? mainWalk : aboutWalk, all);
        EXPECT_EQ(found, c.action)
            << c.spec->name << " " << static_cast<char>(c.letter) << (c.alt ? " with Alt" : "");
    }
}

}  // namespace
}  // namespace sumora::toolkit
