// What the game world asks of the play screen beyond plain values: the eating of the
// goo, the shot emitters, the level's numbers and the rectangles the camera keeps.
#include "gameplay/play/game_window.h"

#include "gameplay/play/eaten_display.h"
#include "gameplay/play/level.h"
#include "world/emitters/entity_emitter.h"
#include "world/entities/entity.h"

double GameWindow::getGrowthRate()
{
    return level_ ? level_->getGrowthRate() : Level::kDefaultGrowthRate;
}

void GameWindow::onEntityEaten(Entity* victim)
{
    if (!victim)
        return;
    eatenDisplay_->show(victim);
    eatenTally_.add(victim);
    nothingSmallerTimer_ = 0.0;
    if (victim->isSpecial())
        ++specialsEaten_;
}

void GameWindow::triggerShotEmitters(int shotNumber, Vector2 origin, double angle)
{
    for (const std::unique_ptr<EntityEmitter>& emitter : emitters_) {
        if (emitter->getShotEmitNum() == shotNumber)
            emitter->fire(origin, angle);
    }
}

void GameWindow::getPlayerBox(double& left, double& right, double& top, double& bottom) const
{
    if (!player_)
        return;
    const Vector2 position = player_->getPosition();
    const double half = player_->getRadius() / 2;
    left = position.x - half;
    right = position.x + half;
    top = position.y - half;
    bottom = position.y + half;
}

std::optional<WorldRect> GameWindow::playerBox() const
{
    if (!player_)
        return std::nullopt;
    WorldRect box;
    getPlayerBox(box.left, box.right, box.top, box.bottom);
    return box;
}

WorldRect GameWindow::levelRect() const
{
    return {-levelWidth_ / 2, levelWidth_ / 2, -levelHeight_ / 2, levelHeight_ / 2};
}
