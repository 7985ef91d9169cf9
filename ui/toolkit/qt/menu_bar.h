#pragma once

// A window's menus in its menu bar, from the layout's flat table of menu entries.

#include <QPalette>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/toolkit/layout.h"

class QAction;
class QMainWindow;
class QMenuBar;

namespace sumora::toolkit::qt {

class MenuBar {
  public:
    // Builds nothing for a layout without menus; `chosen` hears of every item chosen. The bar and
    // its menus, which are windows of their own and inherit nothing, are drawn in `palette`'s
    // colours. The menus are the window's, and the bar, which holds their style, must outlive
    // them.
    MenuBar(QMainWindow& window, const WindowSpec& spec, const QPalette& palette,
            const std::function<void(MenuId)>& chosen);
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;
    MenuBar(MenuBar&&) = delete;
    MenuBar& operator=(MenuBar&&) = delete;
    ~MenuBar();

    [[nodiscard]] QAction* action(MenuId entry) const { return actions_.at(entry); }
    // The mark beside an item that carries one (carriesCheckMark); the others never show it.
    void showChecked(MenuId item, bool checked);
    // Opens the menu under the title, its first item marked.
    void open(MenuId title);
    // The title that the keyboard selected in the bar, its menu not dropped down; none: no title.
    void mark(std::optional<MenuId> title);

  private:
    class Style;

    QMenuBar* bar_ = nullptr;
    std::unique_ptr<Style> style_;
    std::vector<QAction*> actions_;  // per menu entry
};

}  // namespace sumora::toolkit::qt
