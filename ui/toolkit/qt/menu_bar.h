#pragma once

// A window's menus in its menu bar, from the layout's flat table of menu entries.

#include <QStyle>
#include <functional>
#include <memory>
#include <vector>

#include "ui/toolkit/layout.h"

class QAction;
class QMainWindow;
class QMenuBar;

namespace sumora::toolkit::qt {

class MenuBar {
  public:
    // Builds nothing for a layout without menus; `chosen` hears of every item chosen. The menus
    // are the window's, and the bar, which holds their style, must outlive them.
    MenuBar(QMainWindow& window, const WindowSpec& spec, const std::function<void(MenuId)>& chosen);

    [[nodiscard]] QAction* action(MenuId entry) const { return actions_.at(entry); }
    // Only a checked item is checkable, so nothing shows beside the others.
    void showChecked(MenuId item, bool checked);
    void open(MenuId title);
    // The bar and its menus, which are windows of their own and inherit nothing, drawn in these
    // colours.
    void setPalette(const QPalette& palette);

  private:
    QMenuBar* bar_ = nullptr;
    std::unique_ptr<QStyle> style_;
    std::vector<QAction*> actions_;  // per menu entry
};

}  // namespace sumora::toolkit::qt
