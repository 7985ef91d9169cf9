// Which menu items carry a check mark: the items of a group in which one starts checked, and no
// others, whatever their place in the menu table.
#include "ui/toolkit/menu_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sumora::toolkit {
namespace {

TEST(MenuChecks, ItemsOfAGroupWithACheckedItemCarryTheMark) {
    using enum MenuEntryKind;
    constexpr bool kChecked = true;
    const std::vector<MenuEntry> menu{
        {Title, "mnuMode", "&Mode"},        {Item, "mnuOne", "&One"},
        {Item, "mnuTwo", "&Two", kChecked}, {Item, "mnuThree", "T&hree"},
        {Separator, "mnuSep1", "-"},        {Item, "mnuExit", "E&xit"},
        {Title, "mnuView", "&View"},        {Item, "mnuBig", "&Big", kChecked},
        {Separator, "mnuSep2", "-"},        {Item, "mnuReset", "&Reset"},
        {Title, "mnuHelp", "&Help"},        {Item, "mnuAbout", "&About"},
    };
    std::string carrying;
    for (MenuId id = 0; id <= menu.size(); ++id) {
        if (carriesCheckMark(menu, id)) {
            carrying += menu[id].name + " ";
        }
    }
    EXPECT_EQ(carrying, "mnuOne mnuTwo mnuThree mnuBig ");
}

}  // namespace
}  // namespace sumora::toolkit
