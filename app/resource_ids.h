#pragma once

// Ids of the program's Windows resources that no picture carries: the program icon's one image.
// The group icon and the group cursor take their ids from the pictures themselves (see
// sumora_add_pixmap). A plain macro, since the resource compiler reads this file.

#define SUMORA_PROGRAM_ICON_IMAGE 30001
