// Access keys with no display: how a caption marks its key, and what Alt+letter reaches in a
// small layout.
#include "ui/toolkit/access_keys.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "tests/toolkit/small_window.h"

namespace sumora::toolkit {
namespace {

using tests::smallWindow;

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

TEST(AccessKeys, AltLetterReachesTheMarkedControlOrMenuTitle) {
    const WindowSpec spec = smallWindow();
    const FocusWalk walk(spec);
    AccessKeys keys(spec);
    const ControlId off = controlId(spec, "cmdOff");
    const Available allButOff = [off](ControlId id) { return id != off; };
    const Available all = [](ControlId) { return true; };
    using Kind = AccessAction::Kind;
    const auto press = [&spec](const char* name) {
        return AccessAction{.kind = Kind::Press, .control = controlId(spec, name)};
    };
    const auto open = [&spec](const char* title) {
        return AccessAction{.kind = Kind::OpenMenu, .menu = menuId(spec, title)};
    };
    struct Case {
        KeyPress key;
        std::optional<AccessAction> action;
        const Available* available = nullptr;
    };
    const std::array<Case, 18> cases{{
        // cmdGet marks "g" too and comes first in the layout, but later in the tab order.
        {{U'g', true}, press("cmdGo"), &allButOff},
        {{U'G', true}, press("cmdGo"), &allButOff},      // either case
        {{U'g', false}, std::nullopt, &allButOff},       // without Alt a letter is a letter
        {{U'g', true, true}, std::nullopt, &allButOff},  // Ctrl+Alt is another key
        {{U'o', true}, press("optOne"), &allButOff},     // an option button, not the item "&Open"
        {{U'w', true}, press("optTwo"), &allButOff},
        // A frame's key leads to the place after it.
        {{U'p', true},
         AccessAction{.kind = Kind::Focus, .control = controlId(spec, "optOne")},
         &allButOff},
        {{U'n', true}, std::nullopt, &allButOff},  // a label shows "&Note" as it is
        {{U't', true}, std::nullopt, &allButOff},  // a text box has no caption
        // While cmdOff cannot act, its "f" is the menu title's; a control comes before a title.
        {{U'f', true}, open("mnuFile"), &allButOff},
        {{U'f', true}, press("cmdOff"), &all},
        {{U'h', true}, open("mnuHelp"), &allButOff},
        // The items' letters act only inside their open menu.
        {{U'x', true}, std::nullopt, &allButOff},
        {{U'a', true}, std::nullopt, &allButOff},
        {{U'v', true}, press("cmdSalt"), &allButOff},
        {{U's', true}, std::nullopt, &allButOff},  // "&&" marks nothing, and "&Save" is an item
        {{U'&', true}, std::nullopt, &allButOff},
        {{U'1', true}, std::nullopt, &allButOff},
    }};
    for (const Case& c : cases) {
        EXPECT_EQ(keys.find(c.key, walk, *c.available), c.action)
            << static_cast<char>(c.key.character) << (c.key.alt ? " with Alt" : "")
            << (c.available == &all ? ", all available" : "");
    }
    // While cmdGo cannot act, its "g" is the next control's in the tab order.
    const ControlId go = controlId(spec, "cmdGo");
    const Available allButGo = [go](ControlId id) { return id != go; };
    EXPECT_EQ(keys.find({U'g', true}, walk, allButGo), press("cmdGet"));

    // A changed caption brings its own key.
    keys.setCaption(go, "Go &East");
    EXPECT_EQ(keys.find({U'g', true}, walk, allButOff), press("cmdGet"));
    EXPECT_EQ(keys.find({U'e', true}, walk, allButOff), press("cmdGo"));
}

}  // namespace
}  // namespace sumora::toolkit
