#pragma once

// Which menu items carry a check mark. The layout says only which items start checked; an item
// stands among the entries of its group (its menu's entries between two separators), and a group
// in which one starts checked is a group of choices, each item of which shows whether it is the
// chosen one. Items of the other groups (commands such as Exit) never carry a mark, and a reader
// announces them as plain entries.

#include <vector>

#include "ui/toolkit/layout.h"

namespace sumora::toolkit {

// Whether entry `id` of the menu table is an item that carries a check mark.
[[nodiscard]] bool carriesCheckMark(const std::vector<MenuEntry>& menu, MenuId id);

}  // namespace sumora::toolkit
