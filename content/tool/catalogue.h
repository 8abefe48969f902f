// Every picture the game ships, described as data. Adding art means adding a
// function here and listing it in pictureCatalogue().
#pragma once

#include "content/tool/picture.h"

#include <vector>

namespace art {

// The mouse pointer pictures; the pixel the pointer sits on is (0, 0) on the
// arrow, (12, 1) on the hand and (7, 6) on the text caret.
PictureDef mouseArrow();
PictureDef mouseHand();
PictureDef mouseCaret();

// 32 x 32 particle sprites, white so the particle layer can tint them.
PictureDef particleSheet();

// The laboratory's tiled wall, a JPEG with its mask.
PictureDef labBackdrop();

// The widgets' pieces: buttons, check boxes, scroll arrows, the slider, group box
// frames and the dialog frame's corner, in one sheet.
PictureDef guiSheet();

std::vector<PictureDef> pictureCatalogue();

} // namespace art
