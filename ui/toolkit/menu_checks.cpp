#include "ui/toolkit/menu_checks.h"

#include <cstddef>

namespace sumora::toolkit {

bool carriesCheckMark(const std::vector<MenuEntry>& menu, const MenuId id) {
    if (id >= menu.size() || menu[id].kind != MenuEntryKind::Item) {
        return false;
    }
    // The group: back and forth from the item to a title, a separator or the table's end.
    std::size_t first = id;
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
