/*
 * Tracks the current title and item of a menu bar and answers each key, click or pointer move with
 * an Outcome. An empty open_ means closed; with open_ set, dropped_ tells a menu that is down from
 * a bar that is merely selected, and marked_ may name an item of the menu. Keys are ignored while
 * closed, go to barKey() while the bar alone is selected, and are otherwise handled in key(). A
 * choice clears this state before it is returned, so the caller acts on it with the menu already
 * closed.
 */
#include "ui/toolkit/menu_walk.h"

#include <algorithm>
#include <cstddef>

#include "ui/toolkit/access_keys.h"

namespace sumora::toolkit {

namespace {

using Kind = MenuWalk::Outcome::Kind;

// The entry `step` places from `from` in the list, wrapping at both ends; the first (or last)
// entry when nothing is marked.
std::optional<MenuId> stepped(const std::vector<MenuId>& list, std::optional<MenuId> from,
                              int step) {
    if (list.empty()) {
        return std::nullopt;
    }
    const auto count = static_cast<std::ptrdiff_t>(list.size());
    const auto found = from ? std::find(list.begin(), list.end(), *from) : list.end();
    // A from that is not in the list counts as nothing marked.
    if (found == list.end()) {
        return step > 0 ? list.front() : list.back();
    }
    // The % operator keeps the sign of its left operand, so count is added first: from index 0 of
    // 3 entries, step -1 gives (0 - 1 + 3) % 3 = 2. The empty list has returned above, so count is
    // never zero here.
    const std::ptrdiff_t at = ((found - list.begin()) + step + count) % count;
    return list[static_cast<std::size_t>(at)];
}

}  // namespace

MenuKey menuKey(const KeyStroke& stroke) {
    switch (stroke.key) {
        case Key::Up:
            return MenuKey::Up;
        case Key::Down:
            return MenuKey::Down;
        case Key::Left:
            return MenuKey::Left;
        case Key::Right:
            return MenuKey::Right;
        case Key::Enter:
        case Key::Space:
            return MenuKey::Choose;
        case Key::Escape:
        case Key::Tab:
        case Key::F10:
            return MenuKey::Close;
        case Key::Character:
            // With Ctrl held, a letter must not choose an item.
            return stroke.control ? MenuKey::Other : MenuKey::Character;
        case Key::PageUp:
        case Key::PageDown:
        case Key::Home:
        case Key::End:
        case Key::Alt:  // the window's to say (BuiltWindow::key)
        case Key::Other:
            break;
    }
    return MenuKey::Other;
}

// The scan starts behind the title and does not check that title is one. Two titles in a row give
// an empty list, which open() and stepped() both accept.
std::vector<MenuId> MenuWalk::items(MenuId title) const {
    std::vector<MenuId> found;
    for (MenuId id = title + 1; id < entries_.size(); ++id) {
        if (entries_[id].kind == MenuEntryKind::Title) {
            break;
        }
        if (entries_[id].kind == MenuEntryKind::Item) {
            found.push_back(id);
        }
    }
    return found;
}

std::vector<MenuId> MenuWalk::titles() const {
    std::vector<MenuId> found;
    for (MenuId id = 0; id < entries_.size(); ++id) {
        if (entries_[id].kind == MenuEntryKind::Title) {
            found.push_back(id);
        }
    }
    return found;
}

void MenuWalk::open(MenuId title, bool markFirst) {
    open_ = title;
    dropped_ = true;
    // A mark from the menu that was open before would name an item outside this one.
    marked_.reset();
    if (markFirst) {
        const std::vector<MenuId> list = items(title);
        if (!list.empty()) {
            marked_ = list.front();
        }
    }
}

void MenuWalk::selectBar() {
    const std::vector<MenuId> list = titles();
    if (list.empty()) {
        return;
    }
    open_ = list.front();
    marked_.reset();
    dropped_ = false;
}

void MenuWalk::close() {
    open_.reset();
    marked_.reset();
    dropped_ = false;
}

// The item comes by value, since key() passes it from marked_, which close() clears.
MenuWalk::Outcome MenuWalk::choose(MenuId item) {
    close();
    return {.kind = Kind::Chosen, .item = item};
}

MenuWalk::Outcome MenuWalk::barKey(MenuKey key, char32_t character) {
    const MenuId title = open_.value_or(0);  // the caller has made sure that one is marked
    switch (key) {
        case MenuKey::Left:
        case MenuKey::Right:
            // Only open_ moves; dropped_ stays false, so no menu drops down on the way.
            open_ = stepped(titles(), title, key == MenuKey::Right ? 1 : -1);
            return {.kind = Kind::Changed};
        case MenuKey::Up:
        case MenuKey::Down:
        case MenuKey::Choose:
            open(title, true);
            return {.kind = Kind::Changed};
        case MenuKey::Close:
            close();
            return {.kind = Kind::Closed};
        case MenuKey::Character:
            // The first title in table order wins when two share a letter.
            for (const MenuId other : titles()) {
                if (accessKey(entries_[other].caption) == foldedKey(character)) {
                    open(other, true);
                    return {.kind = Kind::Changed};
                }
            }
            return {};
        case MenuKey::Other:
            break;
    }
    return {};
}

MenuWalk::Outcome MenuWalk::key(MenuKey key, char32_t character) {
    if (!open_) {
        return {};
    }
    if (!dropped_) {
        return barKey(key, character);
    }
    switch (key) {
        case MenuKey::Up:
        case MenuKey::Down:
            // With nothing marked, Down takes the first item and Up the last. In a menu without
            // items the mark stays empty.
            marked_ = stepped(items(*open_), marked_, key == MenuKey::Down ? 1 : -1);
            return {.kind = Kind::Changed};
        case MenuKey::Left:
        case MenuKey::Right:
            // With a single title the step wraps back to it, and its first item is marked again.
            if (const std::optional<MenuId> title =
                    stepped(titles(), open_, key == MenuKey::Right ? 1 : -1)) {
                open(*title, true);
            }
            return {.kind = Kind::Changed};
        case MenuKey::Choose:
            // A menu opened by a click or by hovering has no mark yet, so the key leaves it open.
            return marked_ ? choose(*marked_) : Outcome{};
        case MenuKey::Close:
            close();
            return {.kind = Kind::Closed};
        case MenuKey::Character:
            for (const MenuId item : items(*open_)) {
                if (accessKey(entries_[item].caption) == foldedKey(character)) {
                    return choose(item);
                }
            }
            return {};
        case MenuKey::Other:
            break;
    }
    return {};
}

MenuWalk::Outcome MenuWalk::click(MenuId entry) {
    if (entry >= entries_.size()) {
        return {};
    }
    switch (entries_[entry].kind) {
        case MenuEntryKind::Title:
            if (open_ == entry) {
                close();
                return {.kind = Kind::Closed};
            }
            open(entry, false);
            return {.kind = Kind::Changed};
        case MenuEntryKind::Item:
            return choose(entry);
        case MenuEntryKind::Separator:
            break;
    }
    return {};
}

MenuWalk::Outcome MenuWalk::hover(MenuId entry) {
    // The title that is already open is left alone, because opening it again would clear the mark
    // that the keys have set.
    if (!open_ || entry >= entries_.size() || entries_[entry].kind != MenuEntryKind::Title ||
        open_ == entry) {
        return {};
    }
    open(entry, false);
    return {.kind = Kind::Changed};
}

}  // namespace sumora::toolkit
