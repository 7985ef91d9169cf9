#pragma once

// One window built from its WindowSpec with Qt Widgets.

#include <QPalette>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/toolkit/access_keys.h"
#include "ui/toolkit/focus_walk.h"
#include "ui/toolkit/qt/fonts.h"
#include "ui/toolkit/window.h"

class QAction;
class QButtonGroup;
class QStyle;
class QWidget;

namespace sumora::toolkit::qt {

class TopLevel;
class KeyFilter;

class FormWindow final : public Window {
  public:
    // Reports to `events`, which must outlive the window. Throws std::invalid_argument for a
    // layout that cannot be built.
    FormWindow(WindowSpec spec, FontCache& fonts, WindowEvents& events);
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
    // Alt+character: acts on what the caption marks; false when nothing does.
    bool accessKey(const KeyPress& key);
    // Whether Alt+character is one this window acts on itself rather than the menu bar.
    [[nodiscard]] bool takesAccessKey(const KeyPress& key) const;

  private:
    [[nodiscard]] std::optional<ControlId> idOf(const QWidget* widget) const;
    [[nodiscard]] Available available() const;
    QWidget* build(ControlId id, std::vector<char>& building);
    void buildMenu();
    void applyStacking();
    void updateAccessibleName(ControlId id);

    const WindowSpec spec_;
    const FocusWalk walk_;
    AccessKeys accessKeys_;
    FontCache& fonts_;
    WindowEvents& events_;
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
    QPalette standard_;
};

}  // namespace sumora::toolkit::qt
