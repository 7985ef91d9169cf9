#pragma once

class QWidget;

namespace sumora::toolkit::qt {

// What Qt has no setting for, told to an X11 window manager directly; each does nothing on other
// platforms.

// Leaves the window out of the task bar and the pager (_NET_WM_STATE, which Qt keeps when it maps
// the window). Before the window is shown.
void keepOffTaskBar(QWidget& window);

// Keeps the window in front of `owner` (WM_TRANSIENT_FOR). Qt writes that property only from a
// transient parent, with which it would count the owner as active while the owned window has the
// keyboard, and rewrites it whenever it shows the window: so after each showing.
void keepInFrontOf(QWidget& window, const QWidget& owner);

}  // namespace sumora::toolkit::qt
