/*
 * Reads the structure of a flat menu table, in which an entry's menu and group follow from its
 * position alone.
 */
#include "ui/toolkit/menu_checks.h"

#include <cstddef>

namespace sumora::toolkit {

std::vector<MenuTitle> menuTitles(const std::vector<MenuEntry>& menu) {
    std::vector<MenuTitle> titles;
    for (MenuId id = 0; id < menu.size(); ++id) {
        if (menu[id].kind == MenuEntryKind::Title) {
            // Entries ahead of the first title are dropped, as no menu is there to hold them.
            titles.push_back({.title = id, .entries = {}});
        } else if (!titles.empty()) {
            titles.back().entries.push_back(id);
        }
    }
    return titles;
}

bool carriesCheckMark(const std::vector<MenuEntry>& menu, const MenuId id) {
    if (id >= menu.size() || menu[id].kind != MenuEntryKind::Item) {
        return false;
    }
    // The group: back and forth from the item to a title, a separator or the table's end.
    std::size_t first = id;
    // In the table Title, Item, Separator, Item, Item, id 4 moves first back to 3, so item 1 has
    // no say.
    while (first > 0 && menu[first - 1].kind == MenuEntryKind::Item) {
        --first;
    }
    for (std::size_t entry = first; entry < menu.size() && menu[entry].kind == MenuEntryKind::Item;
         ++entry) {
        if (menu[entry].checked) {
            return true;
        }
    }
    return false;
}

}  // namespace sumora::toolkit
