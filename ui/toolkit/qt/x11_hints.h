#pragma once

class QWidget;

namespace sumora::toolkit::qt {

// Asks the window manager to leave the window out of the task bar and the pager. Qt has no
// setting for it; on X11 the window's _NET_WM_STATE carries it (Qt keeps states it finds there
// when it maps the window). Does nothing on other platforms.
void keepOffTaskBar(QWidget& window);

}  // namespace sumora::toolkit::qt
