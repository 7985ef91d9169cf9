#pragma once

// The layout's controls as Qt widgets.

#include <QPalette>
#include <functional>

#include "ui/toolkit/layout.h"
#include "ui/toolkit/qt/fonts.h"

class QButtonGroup;
class QStyle;
class QWidget;

namespace sumora::toolkit::qt {

// What a window's controls are drawn with, besides what the layout gives each.
struct Look {
    const QPalette& standard;  // command buttons' and text boxes' without colours of their own
    FontCache& fonts;
    QButtonGroup& options;  // every option button of the window, one exclusive group
    QStyle& plainStyle;     // frames: the window's colour inside the border, not a shade
};

// The control, a child of `parent`, with its caption, colours, font, pointer and state.
// `report` hears a command button's click and an option button's choice.
QWidget* makeControl(const ControlSpec& spec, QWidget* parent, const Look& look,
                     const std::function<void()>& report);
// A caption as the control shows it; a text box's text.
void showCaption(QWidget& widget, const QString& caption);
// The screen's logical dots per inch, by which twips become pixels.
[[nodiscard]] int screenDpi();

}  // namespace sumora::toolkit::qt
