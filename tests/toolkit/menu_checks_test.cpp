// The menu table grouped by title as the bar shows it, and which menu items carry a check mark:
// the items of a group in which one starts checked, and no others, whatever their place in the
// menu table.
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

TEST(MenuChecks, EachTitleHoldsTheEntriesUpToTheNextTitle) {
    using enum MenuEntryKind;
    const std::vector<MenuEntry> menu{
        {Title, "mnuMode", "&Mode"},  {Item, "mnuOne", "&One"},      {Separator, "mnuSep", "-"},
        {Item, "mnuExit", "E&xit"},   {Title, "mnuEmpty", "&Empty"}, {Title, "mnuHelp", "&Help"},
        {Item, "mnuAbout", "&About"},
    };
    std::string shown;
    for (const MenuTitle& title : menuTitles(menu)) {
        shown += menu[title.title].name + ":";
        for (const MenuId entry : title.entries) {
            shown += " " + menu[entry].name;
        }
        shown += "; ";
    }
    EXPECT_EQ(shown, "mnuMode: mnuOne mnuSep mnuExit; mnuEmpty:; mnuHelp: mnuAbout; ");
    EXPECT_TRUE(menuTitles({}).empty());
}

}  // namespace
}  // namespace sumora::toolkit
