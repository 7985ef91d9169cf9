#pragma once

// One window built from its WindowSpec with Qt Widgets.

#include <QPalette>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/toolkit/keyboard.h"
#include "ui/toolkit/qt/fonts.h"
#include "ui/toolkit/window.h"

class QAction;
class QButtonGroup;
class QStyle;
class QWidget;

namespace sumora::toolkit::qt {

class TopLevel;
class KeyFilter;

class FormWindow final : public Window, private KeyboardTarget {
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

    // Tab (next) or Shift+Tab; false when no place can take the focus.
    bool focusStep(bool next) {
        return keyboard_.tab(next ? TabDirection::Forward : TabDirection::Backward, *this);
    }
    void focusFirst() { keyboard_.focusFirst(*this); }
    // An arrow key; false when the focus lies outside the arrow grid.
    bool arrowKey(int key);
    // Alt+character: whether the window takes it (all but a menu title's key, which the menu
    // bar takes as its own shortcut), and doing what it does.
    [[nodiscard]] bool takesAccessKey(const KeyPress& key) const;
    void accessKey(const KeyPress& key) { keyboard_.accessKey(key, *this); }

  private:
    [[nodiscard]] std::optional<ControlId> idOf(const QWidget* widget) const;
    [[nodiscard]] bool available(ControlId control) const override;
    [[nodiscard]] std::optional<ControlId> focused() const override;
    void moveFocus(ControlId control, FocusReason reason) override;
    void press(ControlId control) override;
    void openMenu(MenuId title, char32_t key) override;
    QWidget* build(ControlId id, std::vector<char>& building);
    void buildMenu();
    void applyStacking();
    void updateAccessibleName(ControlId id);

    const WindowSpec spec_;
    Keyboard keyboard_;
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
