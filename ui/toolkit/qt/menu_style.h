#pragma once

// The menus' style: the desktop's, except beside the items.

#include <QProxyStyle>

namespace sumora::toolkit::qt {

// Every menu item is checkable, so that any item can carry a check mark. The desktop's style
// (Fusion) draws a check box beside each one: empty beside a plain command or an unchecked item,
// a box around the mark beside a checked one. This style draws the mark alone beside a checked
// item and nothing beside the others, at any scale.
class MenuStyle final : public QProxyStyle {
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

}  // namespace sumora::toolkit::qt
