// Drawing the level select: the map, the black round it, the glow on the level to
// play next and, over the buttons, the medals of the timed game and the frame.
#include "framework/gfx/image_map.h"
#include "framework/gfx/shape_drawer.h"
#include "gameplay/records/game_mode.h"
#include "gameplay/settings/options.h"
#include "screens/level_select/level_select_parts.h"

namespace {

using namespace level_select_layout;

// The glow is a little larger than a button, its corner this far up and left of the
// button's centre.
constexpr int kGlowSize = 80;
constexpr int kGlowOffset = 41;
constexpr double kGlowAlpha = 0.7;
// Medals sit one pixel up and left of the button's centre.
constexpr int kMedalNudge = 1;
constexpr float kSmallMedalZoom = 0.8f;

} // namespace

void LevelSelect::draw()
{
    const double alpha = getEffectiveAlpha();
    ShapeDrawer& shapes = *ShapeDrawer::instance();
    shapes.fillRect(getScreenLeft(), getScreenTop(), getScreenRight(), getScreenBottom(), 0, 0, 0, alpha);
    drawBackground(alpha);
    drawGlow();

    // A screen larger than the map stays black outside it.
    const Options& options = *Options::instance();
    const int screenWidth = options.getScreenWidth();
    const int screenHeight = options.getScreenHeight();
    const int dx = (screenWidth - getWidth()) / 2;
    const int dy = (screenHeight - getHeight()) / 2;
    shapes.fillFrame(0, 0, screenWidth, screenHeight, dx, dy, screenWidth - dx, screenHeight - dy, 0, 0, 0, alpha);

    OGUI::Window::draw();
}

void LevelSelect::drawBackground(double alpha)
{
    ChunkedPicture& picture = *parts_->background;
    const auto pictureAlpha = static_cast<float>(alpha);
    if (Options::instance()->isSmallScreen()) {
        const int left = getScreenLeft() - (kSmallPictureWidth - getWidth()) / 2;
        picture.drawScaled(left, getScreenTop(), kSmallPictureWidth, getHeight(), pictureAlpha);
        return;
    }
    picture.draw(getScreenLeft() - (kPictureWidth - getWidth()) / 2, getScreenTop(), pictureAlpha);
}

void LevelSelect::drawGlow()
{
    const Parts& p = *parts_;
    if (p.playLevelPanel->isVisible() || !isEntry(p.selected) || !p.glowCell)
        return;
    ImageMap* map = p.glowCell->getMap();
    if (!map)
        return;
    const OGUI::Window& button = *p.entries[static_cast<std::size_t>(p.selected)]->button;
    const int x = (button.getScreenLeft() + button.getScreenRight()) / 2 - kGlowOffset;
    const int y = (button.getScreenTop() + button.getScreenBottom()) / 2 - kGlowOffset;
    p.glowCell->select();
    map->setClipRect(false, 0, 0, 0, 0);
    const auto alpha = static_cast<float>(p.glowLevel * getEffectiveAlpha() * kGlowAlpha);
    map->drawCellStretched(x, y, x + kGlowSize, y + kGlowSize, 0, alpha, false, false);
}

void LevelSelect::drawOverButtons()
{
    const double alpha = getEffectiveAlpha();
    if (parts_->mode == static_cast<int>(GameMode::Timed))
        drawMedals(alpha);
    drawGlow();
    if (parts_->backdrop)
        parts_->backdrop->draw();
}

void LevelSelect::drawMedals(double alpha)
{
    const Parts& p = *parts_;
    const auto medalCell = [&p](Medal medal) -> const ImageCell* {
        switch (medal) {
        case Medal::Gold:
            return p.goldMedalCell;
        case Medal::Silver:
            return p.silverMedalCell;
        case Medal::Bronze:
            return p.bronzeMedalCell;
        default:
            return nullptr;
        }
    };
    const float zoom = Options::instance()->isSmallScreen() ? kSmallMedalZoom : 1.0f;
    for (const auto& entry : p.entries) {
        const ImageCell* cell = medalCell(entry->medal);
        ImageMap* map = cell ? cell->getMap() : nullptr;
        if (!map)
            continue;
        const OGUI::Window& button = *entry->button;
        const int x = button.getScreenLeft() + button.getWidth() / 2 - kMedalNudge;
        const int y = button.getScreenTop() + button.getHeight() / 2 - kMedalNudge;
        cell->select();
        map->resetColour();
        map->drawCentred(static_cast<float>(x), static_cast<float>(y), 0, zoom, static_cast<float>(alpha), false,
                         false);
    }
}
