/*
 * Runs one logo on its own clock: update adds the frame's time to elapsed_ and turns it into an
 * alpha, which draw then uses. start has to come before the first update, since it loads the
 * picture and sets the clock to 0, and stop gives the picture back. imageMap_ doubles as the sign
 * that there is something to show: once it is null, isDone holds and draw does nothing.
 */
#include "screens/start/logo_item.h"

#include "backend/kptk.h"
#include "framework/core/frame_timer.h"
#include "framework/gfx/image_map.h"
#include "framework/gfx/image_maps.h"
#include "framework/manager/gui_manager.h"
#include "gameplay/audio/intro_loop.h"

#include <algorithm>

namespace {

// The highest mark there is: the whole picture, whatever size it is drawn at.
constexpr int kWholePicture = 10000;
constexpr int kNotNeeded = 0;
constexpr float kUpright = 0;
constexpr float kOwnSize = 1;

double nonNegative(double seconds)
{
    return seconds > 0 ? seconds : 0;
}

int centredOn(int screenSize, int cellSize)
{
    // A cell larger than the screen gets a negative offset and overhangs both sides equally: (800
    // - 1000) / 2 is -100.
    return (screenSize - cellSize) / 2;
}

} // namespace

void LogoItem::setImage(const std::string& mapName, int cell)
{
    imageMap_ = ImageMaps::findMap(mapName);
    cell_ = cell;
    if (!imageMap_)
        KPTK::logText("Logo: there is no image map \"%s\"; the logo is skipped", mapName.c_str());
}

void LogoItem::setFadeInTime(double seconds)
{
    fadeInTime_ = nonNegative(seconds);
}

void LogoItem::setHoldTime(double seconds)
{
    holdTime_ = nonNegative(seconds);
}

void LogoItem::setFadeOutTime(double seconds)
{
    fadeOutTime_ = nonNegative(seconds);
}

void LogoItem::start()
{
    if (imageMap_) {
        imageMap_->markNeeded(kWholePicture);
        ImageMaps::loadNeeded();
        if (!imageMap_->isLoaded()) {
            KPTK::logText("Logo: the picture of \"%s\" did not load; the logo is skipped",
                          imageMap_->getName().c_str());
            // Left marked, every later load of the art would try the file again.
            imageMap_->markNeeded(kNotNeeded);
            imageMap_ = nullptr;
        }
    }
    elapsed_ = 0;
    if (restartsIntroLoop_)
        IntroLoop::instance()->play();
}

void LogoItem::stop()
{
    if (!imageMap_)
        return;
    imageMap_->markNeeded(kNotNeeded);
    ImageMaps::loadNeeded();
}

// With times 0.5, 3 and 0.5 the total is 4: second 0.25 gives 0.25 / 0.5 = 0.5, second 2 gives 1
// and second 3.75 gives 0.25 / 0.5 = 0.5. A fade time of 0 makes its range empty, so neither
// division can be by 0.
double LogoItem::alphaAt(double seconds) const
{
    const double total = getTotalTime();
    if (seconds < fadeInTime_)
        return seconds / fadeInTime_;
    if (seconds < fadeInTime_ + holdTime_)
        return 1;
    if (seconds < total)
        return (total - seconds) / fadeOutTime_;
    return 0;
}

void LogoItem::update()
{
    elapsed_ += FrameTimer::instance()->delta();
    alpha_ = std::clamp(alphaAt(elapsed_), 0.0, 1.0);
    // The logo screens cover only the middle of a large screen; the rest stays black.
    if (GuiManager::exists())
        GuiManager::instance()->setClearColour(0, 0, 0);
}

bool LogoItem::isDone() const
{
    return !imageMap_ || elapsed_ >= getTotalTime();
}

LogoItem::Position LogoItem::screenPosition() const
{
    Position at;
    if (!imageMap_ || !GuiManager::exists())
        return at;
    const CellRect* cell = imageMap_->getCellRect(cell_);
    // An unknown cell counts as size 0, which puts its corner at the screen's centre.
    const int width = cell ? cell->x2 - cell->x1 : 0;
    const int height = cell ? cell->y2 - cell->y1 : 0;
    const GuiManager* manager = GuiManager::instance();
    at.x = centredOn(manager->getScreenWidth(), width);
    at.y = centredOn(manager->getScreenHeight(), height);
    return at;
}

void LogoItem::draw()
{
    if (!imageMap_)
        return;
    // drawCell takes no cell number, so the map has to be set to this logo's cell first.
    imageMap_->setCell(cell_);
    const Position at = screenPosition();
    imageMap_->drawCell(at.x, at.y, kUpright, kOwnSize, static_cast<float>(alpha_), false, false);
}
