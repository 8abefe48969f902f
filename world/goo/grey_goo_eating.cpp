// The goo's meals and their sounds.
#include "world/goo/grey_goo.h"

#include "backend/kptk.h"
#include "framework/core/app_flags.h"
#include "world/host/world_cheats.h"
#include "world/host/world_host.h"
#include "world/host/world_sounds.h"

#include <algorithm>

namespace {

// A meal as large as the goo tints it three times over, so it shows fully at its peak.
constexpr double kMealWeight = 3.0;
// Meals of more than this share of the goo's area, lately, earn a "yumyum".
constexpr double kYumYumShare = 1.5;
constexpr double kYumYumSpacing = 10.0;
// The recent meals fade at this share of the goo's area per second.
constexpr double kRecentMealsFade = 0.55;

void trace(const char* line)
{
    if (verboseTrace)
        KPTK::logText("%s", line);
}

void stopAll(WorldSound* sound)
{
    if (sound)
        sound->stopAllSamples();
}

} // namespace

bool GreyGoo::isLevelCompletePlaying() const
{
    WorldSound* done = WorldSounds::current()->findSound("levelcomplete");
    return done && done->isPlaying();
}

bool GreyGoo::wouldEat(const Entity* victim) const
{
    if (!victim || beingEaten_ || dead_ || victim->isBeingEaten() || victim->isDead())
        return false;
    return !(WorldCheats::current()->isInvincible() && victim == game_->getPlayer());
}

// Everything is booked before the entity takes the victim in, so the meal's weight is
// measured against the goo as it was before it grew.
void GreyGoo::eatEntity(Entity* victim)
{
    trace("eatEntity");
    if (!wouldEat(victim))
        return;
    bookMeal(victim);
    if (victim == track_.target)
        track_.forget();
    trace("marker 3");
    Entity::eatEntity(victim);
    trace("marker 4");
}

void GreyGoo::bookMeal(Entity* victim)
{
    auto meal = std::make_unique<Meal>();
    meal->r = victim->getEffectRed();
    meal->g = victim->getEffectGreen();
    meal->b = victim->getEffectBlue();
    meal->weight = area_ > 0.0 ? victim->getArea() / area_ * kMealWeight : kMealWeight;
    meals_.push_back(std::move(meal));
    trace("before entity->getVolumePan");
    float volume = 1.0f;
    float pan = 0.0f;
    victim->getVolumePan(volume, pan);
    trace("before puffSound->play");
    if (puffSound_)
        puffSound_->play(volume, pan);
    trace("after puffSound->play");
    recentMeals_ += victim->getArea();
    trace("marker 1");
    game_->onEntityEaten(victim);
    trace("marker 2");
}

// A large meal earns "yumyum" at once when the last one is more than 10 s ago; a large
// meal sooner only keeps the recent meals at the mark, from where they fade.
void GreyGoo::updateMealSound()
{
    const double dt = frameDelta();
    const double recent = recentMeals_;
    timeSinceYumYum_ += dt;
    if (recent > kYumYumShare * area_ && !beingEaten_ && !dead_) {
        if (timeSinceYumYum_ > kYumYumSpacing) {
            timeSinceYumYum_ = 0.0;
            recentMeals_ = 0.0;
            if (!isLevelCompletePlaying()) {
                float volume = 1.0f;
                float pan = 1.0f;
                getVolumePan(volume, pan);
                if (yumYumSound_)
                    yumYumSound_->play(volume, pan);
                stopAll(def_ ? def_->damageSound : nullptr);
            }
        } else {
            recentMeals_ = kYumYumShare * area_;
        }
    }
    recentMeals_ = std::max(recentMeals_ - area_ * kRecentMealsFade * dt, 0.0);
}

// The level's fanfare is not to be drowned by the goo's complaints.
void GreyGoo::playDamageSound()
{
    if (isLevelCompletePlaying())
        return;
    Entity::playDamageSound();
    stopAll(yumYumSound_);
}

void GreyGoo::playEatenSound()
{
    Entity::playEatenSound();
    stopAll(yumYumSound_);
}
