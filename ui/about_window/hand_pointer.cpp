// The hand pointer, drawn at build time from hand_pointer.txt (cmake/pixmap.cmake).
#include "pixmaps/hand_pointer.inc"
