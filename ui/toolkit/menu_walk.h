#pragma once

// A window's menu bar while one of its menus is open, for a backend that draws its menus itself:
// the arrow keys move through the open menu's items and across the titles, Enter or Space chooses
// the marked item, a letter chooses the item whose caption marks it (folded as access keys fold
// it), Esc and Tab close the menu, and every other key does nothing while it is open. The titles
// themselves open by Alt and their letter (the access keys) or by a click.

#include <optional>
#include <vector>

#include "ui/toolkit/keyboard.h"
#include "ui/toolkit/layout.h"

namespace sumora::toolkit {

// The keys that an open menu knows.
enum class MenuKey { Up, Down, Left, Right, Choose, Close, Character, Other };

// A key stroke as a key of an open menu: the arrows, Enter and Space (Choose), Esc and Tab
// (Close), a character without Ctrl; every other stroke is Other.
[[nodiscard]] MenuKey menuKey(const KeyStroke& stroke);

class MenuWalk {
  public:
    // What a key or click did to the open menu.
    struct Outcome {
        enum class Kind {
            Nothing,  // the menu stays as it was
            Changed,  // another title is open, or another item marked
            Closed,   // no menu is open any more
            Chosen,   // closed, and `item` was chosen
        };
        Kind kind = Kind::Nothing;
        MenuId item = 0;
    };

    // The window's menu entries, which outlive the walk.
    explicit MenuWalk(const std::vector<MenuEntry>& entries) : entries_(entries) {}

    [[nodiscard]] std::optional<MenuId> openTitle() const { return open_; }
    [[nodiscard]] std::optional<MenuId> marked() const { return marked_; }

    // Opens the menu under `title`, its first item marked when the keyboard opened it.
    void open(MenuId title, bool markFirst);
    void close();
    [[nodiscard]] Outcome key(MenuKey key, char32_t character);
    // A click on a title opens its menu, or closes it when it is open; on an item, chooses it.
    [[nodiscard]] Outcome click(MenuId entry);
    // The pointer over a title while another menu is open opens that one instead.
    [[nodiscard]] Outcome hover(MenuId entry);

  private:
    // The items of the menu under `title`, separators left out.
    [[nodiscard]] std::vector<MenuId> items(MenuId title) const;
    [[nodiscard]] std::vector<MenuId> titles() const;
    [[nodiscard]] Outcome choose(MenuId item);

    const std::vector<MenuEntry>& entries_;
    std::optional<MenuId> open_;
    std::optional<MenuId> marked_;
};

}  // namespace sumora::toolkit
