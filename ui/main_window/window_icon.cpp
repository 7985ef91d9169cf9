// The window icon, drawn at build time from window_icon.txt (cmake/pixmap.cmake).
#include "pixmaps/window_icon.inc"
