#pragma once

// The menu table as a bar shows it, each title with its menu's entries, and which menu items
// carry a check mark. The layout says only which items start checked; an item
// stands among the entries of its group (its menu's entries between two separators), and a group
// in which one starts checked is a group of choices, each item of which shows whether it is the
// chosen one. Items of the other groups (commands such as Exit) never carry a mark, and a reader
// announces them as plain entries.

#include <vector>

#include "ui/toolkit/layout.h"

namespace sumora::toolkit {

// A title of the menu bar and its menu's entries, items and separators, in the table's order.
struct MenuTitle {
    MenuId title = 0;
    std::vector<MenuId> entries;
};

// The titles of the menu table in order, each with the entries up to the next title. The layout
// check puts a title first.
[[nodiscard]] std::vector<MenuTitle> menuTitles(const std::vector<MenuEntry>& menu);

// Whether entry `id` of the menu table is an item that carries a check mark.
[[nodiscard]] bool carriesCheckMark(const std::vector<MenuEntry>& menu, MenuId id);

}  // namespace sumora::toolkit
