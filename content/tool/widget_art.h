// Shared pieces of the widget art: the palette, and "models" - a widget drawn once
// whole in its own coordinates, from which its stretchable cells are cut. Cutting
// every piece from one drawing is what makes caps, tiled edges and corners meet
// without seams in either art set.
#pragma once

#include "content/tool/picture.h"

#include <string>
#include <vector>

namespace art::widgets {

// The calm look of the dialogs: blue-grey panels, dark ink, one warm accent.
namespace palette {
const Rgba ink = hex(0x2b3644);
const Rgba panel = hex(0xe3e5ef); // the dialog fill the frame is drawn around
const Rgba paper = hex(0xf7f8fc);
const Rgba slate = hex(0x5a7aa0);
const Rgba slateDeep = hex(0x34465c);
const Rgba mist = hex(0x9aabc2);
const Rgba accent = hex(0xf08a2c);
const Rgba accentDeep = hex(0x8a4208);
const Rgba frameBlack = hex(0x000000); // the dialog frame's bands, as the window draws them
const Rgba frameOrange = hex(0xca6003);
const Rgba shade = hex(0x0b1322);
} // namespace palette

// Shorthands for looks.
inline Look flat(Rgba c)
{
    return Look{c}.as(Finish::Flat).bare();
}
inline Look newOnly(Look l)
{
    return l.in(Only::New);
}
inline Look oldOnly(Look l)
{
    return l.in(Only::Old);
}

Shape moved(Shape shape, Vec2 by);
// A rounded box from its edges.
Shape box(float x1, float y1, float x2, float y2, float corner);

// A wide soft shadow of `shape`, pushed by `offset`, for the new set only: stacked
// translucent copies, each grown a little more.
void addSoftShadow(std::vector<Item>& items, const Shape& shape, Vec2 offset, float spread, float strength);

// The window (x, y, w, h) of a model as a cell of that size.
CellDef cut(const std::vector<Item>& model, std::string name, int x, int y, int w, int h);

// Left cap, tile and right cap of a model `width` wide: the tile comes from the
// middle, far from both ends, so whatever softens the ends never reaches it.
struct StripSizes {
    int width, height, left, middle, right;
};
std::vector<CellDef> cutStrip(const std::vector<Item>& model, const std::string& prefix, const StripSizes& s,
                              const char* leftName = "left", const char* middleName = "fill",
                              const char* rightName = "right");

// Four corners, four tiled edges and a tiled middle of a square model.
struct NineSizes {
    int model;  // width and height of the model
    int corner; // corners are square
    int tile;   // length of an edge piece along its edge, and the middle's size
};
// Named prefix + topleft, topright, bottomright, bottomleft, top, right, bottom, left;
// the middle (prefix + "fill") only when withFill is set.
std::vector<CellDef> cutNine(const std::vector<Item>& model, const std::string& prefix, const NineSizes& s,
                             bool withFill);

// Cells laid out in shelves, in the order given, 2 pixels apart so filtering never
// pulls a neighbour in.
PictureDef packedPicture(std::string name, int width, std::vector<CellDef> cells);

// The groups of cells the widgets look up.
std::vector<CellDef> buttonCells();
std::vector<CellDef> smallButtonCells();
std::vector<CellDef> checkBoxCells();
std::vector<CellDef> scrollCells();
std::vector<CellDef> sliderCells();
std::vector<CellDef> groupBoxCells();
std::vector<CellDef> windowCornerCells();

} // namespace art::widgets
