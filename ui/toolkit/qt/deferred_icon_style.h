#pragma once

// The desktop's own style, with the menu bar's overflow icon read only when first drawn.

#include <QProxyStyle>

namespace sumora::toolkit::qt {

// Qt's menu bar asks its style for the overflow button's icon as soon as the bar is built,
// although the button shows only when the menus do not fit in the window. Reading that icon
// makes Qt load every image format plugin it has to find the PNG reader. This style hands the
// icon out unread; the desktop's style reads it the first time the button is drawn. All else is
// the style Qt would have chosen: a QProxyStyle without a base takes the desktop's.
class DeferredIconStyle final : public QProxyStyle {
  public:
    [[nodiscard]] QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                                     const QWidget* widget) const override;
};

}  // namespace sumora::toolkit::qt
