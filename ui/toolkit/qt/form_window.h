#pragma once

// One window built from its WindowSpec with Qt Widgets. The toolkit core checks the layout,
// decides every key and keeps the window's bookkeeping; this window translates to and from Qt.
// What it makes of the contract, feature by feature: features.h.

#include <QMainWindow>
#include <QPalette>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/toolkit/built_window.h"
#include "ui/toolkit/qt/controls.h"
#include "ui/toolkit/qt/features.h"

class QAction;
class QKeyEvent;
class QMenuBar;
class QMouseEvent;
class QStyle;

namespace sumora::toolkit::qt {

class TopLevel;

class FormWindow final : public BuiltWindow {
  public:
    // Reports to `events`; `fonts` and `owner` (none for the start-up window) must outlive the
    // window too. Throws std::invalid_argument for a layout that fails the core's checks.
    FormWindow(WindowSpec layout, FontCache& fonts, WindowEvents& events, const FormWindow* owner);
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    FormWindow(FormWindow&&) = delete;
    FormWindow& operator=(FormWindow&&) = delete;
    ~FormWindow() override;

    void setTitle(std::string_view title) override;
    void setVisible(bool visible) override;
    // Raises the window and makes it the active one.
    void activate();
    [[nodiscard]] NativeHandle nativeHandle() const override {
        return static_cast<NativeHandle>(top_->winId());
    }
    [[nodiscard]] BackendFeatures features() const override { return kFeatures; }

    [[nodiscard]] QWidget* widget() const { return top_.get(); }
    [[nodiscard]] QWidget* clientArea() const { return client_; }
    [[nodiscard]] QWidget* control(ControlId control) const { return controls_.at(control); }
    [[nodiscard]] QAction* action(MenuId item) const { return actions_.at(item); }

  private:
    friend class TopLevel;

    void showCaption(ControlId control, std::string_view caption) override;
    [[nodiscard]] std::string typedText(ControlId textBox) const override;
    void showText(ControlId textBox, std::string_view text) override;
    void showChecked(MenuId item, bool checked) override;
    void showEnabled(ControlId control, bool enabled) override;
    void announce(ControlId textBox, std::string_view text) override;

    void showFocus(ControlId control, FocusReason reason, bool selectText) override;
    void showChosen(ControlId option) override;
    void openMenu(MenuId title) override;
    void showMenu(std::optional<MenuId> title, std::optional<MenuId> marked, bool dropped) override;

    // A key event of the window or one of its controls; true when the core took it.
    bool keyEvent(const QObject* receiver, QKeyEvent& event);
    // Qt put the focus on the widget by itself (a click, its own focus rules): the core keeps it.
    void platformFocused(const QObject* widget);
    // A mouse button let go over one of the window's widgets.
    void pointerReleased(const QObject* widget, const QMouseEvent& event);
    // The layout's menus in the window's menu bar (menu_bar.cpp).
    void buildMenus(QMenuBar* bar);
    void buildClientArea();
    void place();
    void showInFrontOfOwner();

    FontCache& fonts_;
    const FormWindow* owner_;
    // Declared before top_, so that they outlive the frames and menus that use them.
    const std::unique_ptr<QStyle> plainStyle_;
    std::unique_ptr<QStyle> menuStyle_;  // the bar's and its menus
    std::unique_ptr<QMainWindow> top_;   // a TopLevel
    QWidget* client_ = nullptr;
    QMenuBar* bar_ = nullptr;
    std::vector<QWidget*> controls_;
    std::vector<QAction*> actions_;  // per menu entry
    const QPalette standard_;
};

}  // namespace sumora::toolkit::qt
