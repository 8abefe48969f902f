/*
 * Paints a push button from three picture cells and a caption, both chosen or shifted by the
 * button's state. The constructor looks the cells up once into looks_, which is indexed by state;
 * draw takes the entry for the current state, paints its picture, then the caption over it. The
 * style selects the cells, font, height and caption offsets, so it is set before any of the other
 * methods run. The state is inherited and only read here.
 */
#include "framework/ui/widgets/text_button.h"

#include "framework/gfx/font.h"
#include "framework/gfx/image_map.h"
#include "framework/gfx/image_maps.h"

namespace OGUI {

namespace {

// The width of a registered cell; 0 for a missing cell or one its map lacks.
int cellWidth(const ImageCell* cell)
{
    if (!cell || !cell->getMap())
        return 0;
    const CellRect* rect = cell->getMap()->getCellRect(cell->getIndex());
    return rect ? rect->x2 - rect->x1 : 0;
}

// Draws one cell at (x, y) in the tint with the given alpha, its map's clip as set.
void drawTinted(const ImageCell* cell, int x, int y, double r, double g, double b, float alpha)
{
    ImageMap* map = cell->getMap();
    cell->select();
    map->setColour(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1);
    map->drawCell(x, y, 0, 1, alpha, false, false);
}

} // namespace

TextButton::TextButton(int style) : style_(style)
{
    lookUpCells();
    setFontByIndex(isSmall() ? 9 : 10);
    // The argument is ignored; the call is there to apply the style's height.
    setHeight(0);
}

TextButton::~TextButton() = default;

void TextButton::lookUpCells()
{
    const auto cells = [](const char* prefix) {
        StateLook look;
        look.left = ImageMaps::findCell(std::string(prefix) + "left");
        look.middle = ImageMaps::findCell(std::string(prefix) + "fill");
        look.right = ImageMaps::findCell(std::string(prefix) + "right");
        return look;
    };
    if (isSmall()) {
        looks_[Up] = cells("gui_small_button_up_");
        looks_[Down] = cells("gui_small_button_down_");
        looks_[Highlighted] = cells("gui_small_button_over_");
        // Shares the raised pictures; only the tint set at the end tells the two apart.
        looks_[Disabled] = looks_[Up];
    } else {
        looks_[Up] = cells("gui_button_");
        looks_[Down] = looks_[Highlighted] = looks_[Disabled] = looks_[Up];
        looks_[Down].tint = {0.8, 0.8, 0.8, 1};
    }
    // Has to follow both branches, since copying a whole look also copies its tint and would undo
    // this one.
    looks_[Disabled].tint = {1, 1, 1, 0.7};
}

void TextButton::setHeight(int)
{
    Window::setHeight(isSmall() ? SmallHeight : NormalHeight);
}

void TextButton::drawPicture(const StateLook& look, int left, int top, int right, int bottom)
{
    // A cap or the middle missing from the art leaves the button without a picture.
    if (!look.left || !look.middle || !look.right || !look.left->getMap() || !look.middle->getMap() ||
        !look.right->getMap())
        return;
    const int lw = cellWidth(look.left), fw = cellWidth(look.middle), rw = cellWidth(look.right);
    const Tint& t = look.tint;
    const float alpha = static_cast<float>(t.a * getEffectiveAlpha());

    ImageMap* middle = look.middle->getMap();
    if (fw > 0) {
        middle->setClipRect(true, left + lw, top - 100, right - rw, bottom + 100);
        // The loop runs one tile past the whole ones to fill the remainder: a width of 200 with
        // caps of 30 and a fill of 50 gives 140 / 50 = 2, so three tiles cover 150 pixels and the
        // clip cuts them to 140.
        const int tiles = (width_ - lw - rw) / fw;
        for (int i = 0; i <= tiles; ++i)
            drawTinted(look.middle, left + lw + i * fw, top, t.r, t.g, t.b, alpha);
        middle->setClipRect(false, 0, 0, 0, 0);
    }
    drawTinted(look.left, left, top, t.r, t.g, t.b, alpha);
    look.left->getMap()->setClipRect(false, 0, 0, 0, 0);
    drawTinted(look.right, right - rw, top, t.r, t.g, t.b, alpha);
    look.right->getMap()->setClipRect(false, 0, 0, 0, 0);
}

void TextButton::drawCaption(int left, int top)
{
    Font* font = getFont();
    if (!font)
        return;
    const int x0 = left + (width_ - font->getTextWidth(text_)) / 2;
    const int y0 = top + (height_ - font->getLineHeight()) / 2 - 1;
    int dx = -5, dy = -6;
    if (isSmall()) {
        // A pressed small button shifts its caption one pixel right and down. With a height of 36
        // and a line height of 20, y0 is 7, so the text sits at 8 when raised and 9 when pressed.
        dx = state_ == Down ? 1 : 0;
        dy = state_ == Down ? 2 : 1;
    }
    // The disabled look's tint is not used for the caption, which fades by its own factor of 0.5
    // instead.
    const Tint tint = state_ == Down ? looks_[Down].tint : Tint{1, 1, 1, 1};
    const double fade = state_ == Disabled ? 0.5 : 1.0;
    const double alpha = getEffectiveAlpha() * tint.a * fade;
    if (isSmall()) {
        // A fainter copy goes one pixel up and left, drawn first so that the caption covers it.
        font->setColour(tint.r, tint.g, tint.b, 0.3 * alpha);
        font->drawText(text_, x0 + dx - 1, y0 + dy - 1);
    }
    font->setColour(tint.r, tint.g, tint.b, alpha);
    font->drawText(text_, x0 + dx, y0 + dy);
}

void TextButton::draw()
{
    const int left = getScreenLeft(), top = getScreenTop();
    // Guards the array index; a state outside the range still gets its caption.
    if (state_ >= Up && state_ <= Disabled)
        drawPicture(looks_[state_], left, top, getScreenRight(), getScreenBottom());
    drawCaption(left, top);
    Window::draw();
}

} // namespace OGUI
