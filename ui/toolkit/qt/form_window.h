#pragma once

// One window built from its WindowSpec with Qt Widgets.

#include <QPalette>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/toolkit/qt/fonts.h"
#include "ui/toolkit/window.h"

class QAction;
class QButtonGroup;
class QStyle;
class QWidget;

namespace sumora::toolkit::qt {

class TopLevel;
class KeyFilter;

// What a window reports to the session that owns it. The session decides whether an event still
// reaches the form (nothing does once the program has ended).
struct WindowEvents {
    std::function<void(ControlId)> click;
    std::function<void(MenuId)> menuClick;
    // The user closed the window from its title bar (or the window manager's close command).
    std::function<void()> closeRequested;
};

class FormWindow final : public Window {
  public:
    // The WindowSpec must outlive the window (layouts are the forms' own data).
    FormWindow(const WindowSpec& spec, FontCache& fonts, WindowEvents events);
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    FormWindow(FormWindow&&) = delete;
    FormWindow& operator=(FormWindow&&) = delete;
    ~FormWindow() override;

    void setTitle(std::string_view title) override;
    void setCaption(ControlId control, std::string_view caption) override;
    [[nodiscard]] std::string text(ControlId control) const override;
    void setText(ControlId control, std::string_view text) override;
    void setEnabled(ControlId control, bool enabled) override;
    [[nodiscard]] bool value(ControlId control) const override;
    void setChecked(MenuId item, bool checked) override;
    void setVisible(bool visible) override;
    [[nodiscard]] NativeHandle nativeHandle() const override;

    [[nodiscard]] QWidget* widget() const;
    [[nodiscard]] QWidget* clientArea() const { return client_; }
    [[nodiscard]] QWidget* control(ControlId control) const { return controls_.at(control); }
    [[nodiscard]] QAction* action(MenuId item) const { return actions_.at(item); }

    // Moves the keyboard focus to the next (or previous) place of the tab order that can take
    // it, wrapping around; returns false when no place can.
    bool focusStep(bool next);
    // Puts the focus on the first place of the tab order that can take it.
    void focusFirst();
    // Moves the focus within the arrow grid; false when `from` lies outside the grid.
    bool arrowStep(QWidget* from, int key);

  private:
    [[nodiscard]] bool canTakeFocus(const QWidget* widget) const;
    QWidget* build(ControlId id, std::vector<char>& building);
    void buildMenu();
    void applyStacking();
    void buildTabOrder();
    void buildArrowGrid();
    void updateAccessibleName(ControlId id);

    const WindowSpec& spec_;
    FontCache& fonts_;
    WindowEvents events_;
    // Declared before top_, so that they outlive the frames and menus that use them.
    std::unique_ptr<QStyle> frameStyle_;
    std::unique_ptr<QStyle> menuStyle_;
    std::unique_ptr<TopLevel> top_;
    QWidget* client_ = nullptr;
    QButtonGroup* options_ = nullptr;
    KeyFilter* keys_ = nullptr;
    std::vector<QWidget*> controls_;
    std::vector<QAction*> actions_;
    std::vector<bool> checked_;
    std::vector<ControlId> tabOrder_;
    std::vector<std::vector<QWidget*>> grid_;
    QPalette standard_;
};

// The caption as shown to assistive technology: "&" marks removed, "&&" kept as one "&".
QString withoutAccessMarks(std::string_view caption);

}  // namespace sumora::toolkit::qt
