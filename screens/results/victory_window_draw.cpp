// The eaten things over the window: each kind in its cell of the grid with its
// shadow and its number, the kind being counted fading in, and a small burst from the
// number at each counting step.
#include "framework/core/random.h"
#include "framework/gfx/font.h"
#include "framework/gfx/image_map.h"
#include "framework/manager/gui_manager.h"
#include "gameplay/records/eaten_tally.h"
#include "screens/results/victory_window.h"
#include "world/entities/entity_def.h"
#include "world/particles/particle_pool.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kGridTop = 136;
// Of a cell: the picture's larger side, and how far from the centre the number ends.
constexpr double kPictureShare = 0.9;
constexpr double kNumberReach = 0.45;
constexpr int kShadowOffset = 3;
constexpr float kShadowAlpha = 0.5f;
constexpr int kOutline = 1;

// The burst from a number.
constexpr int kBurstCell = 3;
constexpr double kBurstSlowest = 150.0;
constexpr double kBurstFastest = 300.0;
constexpr double kFullTurn = 360.0;
constexpr double kBurstSmallest = 24.0;
constexpr double kBurstLargest = 30.0;
constexpr float kBurstLife = 0.3f;

} // namespace

VictoryWindow::Grid VictoryWindow::gridFor(int itemCount)
{
    // At one pixel a cell the grid cannot be cut finer.
    int division = 2;
    // Rounding the cell down can make room for more columns than the division, so capacity is
    // columns times rows. Five kinds do not fit 2 x 2 and get division 3 with cells of 106. For
    // 370 kinds division 18 holds 324, while 19 gives cells of 16, hence 20 columns and 19 rows,
    // room for 380.
    while (division < kGridSize && (kGridSize / (kGridSize / division)) * division < itemCount)
        ++division;
    Grid grid;
    grid.division = division;
    grid.cell = kGridSize / division;
    grid.columns = kGridSize / grid.cell;
    return grid;
}

void VictoryWindow::draw()
{
    OGUI::FancyWindow::draw();
    // The base has painted the frame by now, so the items lie over it. They are left out unless
    // the window is visible now and was so when the frame began.
    if (!visible_ || !visibleAtFrameStart_)
        return;
    drawItems();
}

void VictoryWindow::drawItems()
{
    const int itemCount = tallyItemCount();
    const Grid grid = gridFor(itemCount);
    // While counting, kinds up to the current one are drawn: at index 2 of 5, the first three.
    // With no tally the count is 0 and last is -1, so the loop never touches the null tally_.
    const int last = count_.done ? itemCount - 1 : std::min(count_.itemIndex, itemCount - 1);
    for (int index = 0; index <= last; ++index)
        if (const EatenTallyItem* item = tally_->getItem(index))
            drawItem(*item, index, grid);
    // Each counting step bursts once.
    count_.lastStepAmount = 0;
    // Cleared after the loop because drawItem reads both to decide on a burst.
    count_.lastStepDef = nullptr;
}

void VictoryWindow::drawItem(const EatenTallyItem& item, int index, const Grid& grid)
{
    const bool finished = count_.done || index < count_.itemIndex;
    const double pause = speedFor(item.count).pause;
    // sinceStep keeps growing until the kind is finished, so the picture fades in over the pause
    // and then stays full. At the normal pause of 0.2, 0.05 gives a quarter of the alpha.
    const double fade = finished ? 1.0 : std::clamp(count_.sinceStep / pause, 0.0, 1.0);
    const int number = finished ? item.count : count_.countedInItem;
    const double alpha = getEffectiveAlpha() * fade;

    const int left = getScreenLeft() + (getWidth() - kGridSize) / 2;
    const int top = getScreenTop() + kGridTop;
    // Cells fill row by row. With 3 columns of 106, index 4 is column 1 of row 1, so its centre
    // lies 159 from the grid's left and top.
    const int cx = left + (index % grid.columns) * grid.cell + grid.cell / 2;
    const int cy = top + (index / grid.columns) * grid.cell + grid.cell / 2;
    drawPicture(item, cx, cy, grid.cell, alpha);

    Font* font = getFont();
    const int lineHeight = font ? font->getLineHeight() : 0;
    // In a cell of 160 the number ends 72 right of the centre and its line's bottom lies 72 below
    // it.
    const int right = static_cast<int>(cx + kNumberReach * grid.cell);
    const int numberTop = static_cast<int>(cy + kNumberReach * grid.cell - lineHeight);
    drawNumber(number, right, numberTop, alpha);

    // Matched by kind rather than index, because the step that finishes a kind has already moved
    // itemIndex on to the next.
    if (item.def == count_.lastStepDef && count_.lastStepAmount > 0) {
        const int width = font ? font->getTextWidth(std::to_string(number)) : 0;
        burst(item, right - width / 2, numberTop + lineHeight / 2);
    }
}

void VictoryWindow::drawPicture(const EatenTallyItem& item, double cx, double cy, int cell, double alpha)
{
    ImageMap* map = item.picture.imageMap;
    if (!map)
        return;
    map->setCell(item.picture.cell);
    const int w = map->getCellWidth(), h = map->getCellHeight();
    // A cell of no size, or one the map lacks, has nothing to scale.
    const int larger = std::max(w, h);
    if (larger <= 0)
        return;
    // The larger side is fitted and the other keeps its proportion. In a cell of 160 the target is
    // 144, so a 96 x 48 picture is scaled by 1.5 to 144 x 72.
    const double scale = std::round(kPictureShare * cell) / larger;
    const float halfW = static_cast<float>(w * scale / 2), halfH = static_cast<float>(h * scale / 2);
    const float x = static_cast<float>(cx), y = static_cast<float>(cy);
    const auto a = static_cast<float>(alpha);
    const float shadow = kShadowOffset;
    map->setAlphaBlend();
    // The shadow is drawn first so the picture covers it; both take the same fade alpha, so they
    // appear together.
    map->setColour(0, 0, 0, kShadowAlpha);
    map->drawCellStretched(x - halfW + shadow, y - halfH + shadow, x + halfW + shadow, y + halfH + shadow, 0, a, false,
                           false);
    const EntityColour tint = item.def ? item.def->colour : EntityColour{};
    map->setColour(static_cast<float>(tint.r), static_cast<float>(tint.g), static_cast<float>(tint.b),
                   static_cast<float>(tint.a));
    map->drawCellStretched(x - halfW, y - halfH, x + halfW, y + halfH, 0, a, false, false);
    // The map comes with the tally item and is not this window's own, so the tint is not left on
    // it.
    map->resetColour();
}

// Outlined in black so it reads over any picture.
void VictoryWindow::drawNumber(int number, int right, int top, double alpha)
{
    Font* font = getFont();
    if (!font)
        return;
    const std::string text = std::to_string(number);
    font->setColour(0, 0, 0, alpha);
    // Four black copies, one pixel off along each diagonal, go down before the white number that
    // covers their middle.
    for (int dx : {-kOutline, kOutline})
        for (int dy : {-kOutline, kOutline})
            font->drawRight(text, right + dx, top + dy);
    font->setColour(1, 1, 1, alpha);
    font->drawRight(text, right, top);
}

void VictoryWindow::burst(const EatenTallyItem& item, int numberCentreX, int numberCentreY)
{
    ParticlePool* layer = GuiManager::exists() ? GuiManager::instance()->getParticleLayer() : nullptr;
    if (!layer)
        return;
    // The number's place is in screen pixels and is converted to the manager's virtual coordinates
    // for the particles. A layer was found, so the manager exists here.
    const Vector2 from(GuiManager::instance()->screenToVirtualX(numberCentreX),
                       GuiManager::instance()->screenToVirtualY(numberCentreY));
    const EntityColour colour = item.def ? item.def->effectColour : EntityColour{};
    // One particle for each thing counted in this step, until the layer has none left to give.
    for (int i = 0; i < count_.lastStepAmount; ++i) {
        Particle* particle = layer->acquire();
        // The rest of a big step would find the layer just as full.
        if (!particle)
            break;
        particle->cell = kBurstCell;
        particle->position = from;
        // The particles share one starting point and one direction, so their differing speeds are
        // what spreads them out.
        particle->velocity = Vector2(0, -randomRange(kBurstSlowest, kBurstFastest));
        particle->rotation = static_cast<float>(randomRange(0.0, kFullTurn));
        particle->colour.r = static_cast<float>(colour.r);
        particle->colour.g = static_cast<float>(colour.g);
        particle->colour.b = static_cast<float>(colour.b);
        particle->colour.a = static_cast<float>(colour.a);
        particle->size = static_cast<float>(randomRange(kBurstSmallest, kBurstLargest));
        particle->life = kBurstLife;
        // Handed over last, once its fields are filled in.
        layer->activate(particle);
    }
}
