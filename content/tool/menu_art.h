// Pieces shared by the menus' pictures: the menu palette, and the touches every
// menu button has (shadow, glossy face, lettering).
#pragma once

#include "content/tool/lettering.h"
#include "content/tool/widget_art.h"

#include <vector>

namespace art::menus {

const Rgba playFace = hex(0xf5922f);
const Rgba playRim = hex(0x7c3a06);
const Rgba levelFace = hex(0x3f8ad6);
const Rgba levelRim = hex(0x173a66);
const Rgba exitFace = hex(0xd9574a);
const Rgba exitRim = hex(0x6b1a12);
const Rgba letterWhite = hex(0xffffff);

// Rims are set for pictures of about 32 pixels; the menu pieces are drawn larger and
// shown at their own size, so their rims are this much heavier.
constexpr float buttonWeight = 1.8f;

// A soft shadow, the face in `colour` and, in the new set, the glassy band across its
// upper half.
void addFace(std::vector<Item>& items, const Shape& face, Box box, Rgba colour, Rgba rim);

// A word in white with a dark edge, its middle at `centre`.
void addWord(std::vector<Item>& items, const std::string& text, Vec2 centre, const lettering::Setting& setting,
             Rgba edge);

// The cells of the picture button and icon sheet, and of the medals.
std::vector<CellDef> pictureButtonCells();
std::vector<CellDef> medalCells();

} // namespace art::menus
