#pragma once

// frmSumora running in-process on Qt's offscreen platform, driven through real input events.

#include <gtest/gtest.h>
#include <QString>
#include <string>
#include <string_view>

#include "ui/main_window/frm_sumora.h"
#include "ui/toolkit/qt/form_window.h"
#include "ui/toolkit/qt/session.h"

class QAction;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace sumora::tests {

class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest();

    [[nodiscard]] QWidget* control(std::string_view name) const;
    [[nodiscard]] QPushButton* button(std::string_view name) const;
    [[nodiscard]] QLineEdit* edit(std::string_view name) const;
    [[nodiscard]] QRadioButton* option(std::string_view name) const;
    [[nodiscard]] QAction* menuItem(std::string_view name) const;
    [[nodiscard]] QWidget* top() const { return window_.widget(); }

    // A left click in the middle of the control.
    void click(std::string_view name) const;
    // Alt+<menu> opens the menu; <item> chooses the item in the open menu.
    void chooseMenu(Qt::Key menu, Qt::Key item) const;
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    // Typed key by key into the guess box, after what it holds.
    void type(std::string_view text) const;
    // Replaces the guess box's text by pasting from the clipboard (select all, paste).
    void paste(const QString& text) const;
    [[nodiscard]] std::string result() const;
    [[nodiscard]] std::string guess() const;
    [[nodiscard]] static QWidget* focused();

    toolkit::qt::Session session_;
    toolkit::qt::FormWindow& window_;
    main_window::FrmSumora& form_;
    const toolkit::WindowSpec& spec_;
};

}  // namespace sumora::tests
