#pragma once

// Ids of the program's Windows resources, shared by the resource script and the code that loads
// them. Plain macros, since the resource compiler reads this file too.

// Group icon: the program's icon, holding its one image.
#define SUMORA_PROGRAM_ICON 1
#define SUMORA_PROGRAM_ICON_IMAGE 30001

// Group cursor: the hand pointer over the About window's link (its one image is numbered by the
// resource compiler).
#define SUMORA_HAND_POINTER 2
