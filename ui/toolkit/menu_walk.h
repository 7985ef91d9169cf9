#pragma once

// A window's menu bar while one of its menus is open, for a backend that draws its menus itself:
// the arrow keys move through the open menu's items and across the titles, Enter or Space chooses
// the marked item, a letter chooses the item whose caption marks it (folded as access keys fold
// it), Esc and Tab close the menu, and every other key does nothing while it is open. The titles
// themselves open by Alt and their letter (the access keys) or by a click.
//
// F10, or Alt pressed and let go alone, selects the menu bar: its first title is marked and no menu
// drops down. Left and Right then move across the titles, Down, Up, Enter and Space drop the
// marked title's menu with its first item marked, a title's letter drops its menu, and Esc, Tab,
// F10 and Alt again leave the bar.

#include <optional>
#include <vector>

#include "ui/toolkit/keyboard.h"
#include "ui/toolkit/layout.h"

namespace sumora::toolkit {

// The keys that an open menu knows.
enum class MenuKey { Up, Down, Left, Right, Choose, Close, Character, Other };

// A key stroke as a key of an open menu: the arrows, Enter and Space (Choose), Esc, Tab and F10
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

    // The marked title, whether its menu has dropped down or only the bar is selected.
    [[nodiscard]] std::optional<MenuId> openTitle() const { return open_; }
    [[nodiscard]] std::optional<MenuId> marked() const { return marked_; }
    // False while the bar alone is selected (selectBar).
    [[nodiscard]] bool dropped() const { return open_ && dropped_; }

    // Opens the menu under `title`, its first item marked when the keyboard opened it.
    void open(MenuId title, bool markFirst);
    // Marks the first title with no menu dropped down; nothing for a window without menus.
    void selectBar();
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
    [[nodiscard]] Outcome barKey(MenuKey key, char32_t character);

    const std::vector<MenuEntry>& entries_;
    std::optional<MenuId> open_;
    std::optional<MenuId> marked_;
    bool dropped_ = false;
};

}  // namespace sumora::toolkit
