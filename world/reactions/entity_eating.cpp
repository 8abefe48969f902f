#include "world/entities/entity.h"

#include "backend/kptk.h"
#include "framework/core/app_flags.h"
#include "world/entities/entity_particles.h"
#include "world/host/world_cheats.h"
#include "world/host/world_host.h"

#include <algorithm>
#include <cmath>

namespace {

// A victim shrinks into its eater over this long, then is gone.
constexpr double kDigestDuration = 0.5;
// The shrinking never quite reaches all or nothing, so a victim always has some size.
constexpr double kLeastShare = 0.0001;
constexpr double kMostShare = 0.9999;
// This far into the digestion the victim bursts.
constexpr double kBurstShare = 0.3;
// The swell after a meal bulges by this share of the victim's area on top of the growth.
constexpr double kSwellShare = 0.5;

constexpr int kPlayerMealParticles = 3;
constexpr double kPlayerMealSpread = 2.0;
constexpr double kPlayerMealSize = 2.5;
constexpr double kPlayerMealLife = 1.0;

void trace(const char* line)
{
    if (verboseTrace)
        KPTK::logText("%s", line);
}

} // namespace

void Entity::eatEntity(Entity* victim)
{
    trace("Entity::eatEntity");
    if (!victim || beingEaten_ || dead_ || victim->beingEaten_ || victim->dead_)
        return;
    if (WorldCheats::current()->isInvincible() && victim == game_->getPlayer())
        return;
    trace("Entity::eatEntity 1");
    victim->eater_ = this;
    victim->digestTime_ = 0.0;
    victim->beingEaten_ = true;
    victim->eatenOffset_ = victim->getPosition() - getPosition();
    victim->eatenDrawArea_ = victim->getDrawArea();
    victim->playEatenSound();
    stopVictimLoops(victim);
    digesting_.push_back(victim);
    trace("Entity::eatEntity 2");
    if (def_ && def_->growEat) {
        trace("Entity::eatEntity 3");
        setArea(area_ + game_->getGrowthRate() * victim->getArea());
        trace("Entity::eatEntity 4");
        swellArea_ = std::max(swellArea_, area_ + victim->getArea() * kSwellShare);
    }
    mealTime_ = 0.0;
}

void Entity::stopVictimLoops(Entity* victim)
{
    victim->stopFirstLoopSound();
    victim->stopLoopSound();
}

void Entity::digest(double dt)
{
    digestTime_ += dt;
    const double share = std::clamp(digestTime_ / kDigestDuration, kLeastShare, kMostShare);
    const double left = 1.0 - share;
    setArea(left * eatenDrawArea_);
    setDrawArea(left * eatenDrawArea_);
    if (eater_)
        position_ = eater_->getPosition() + eatenOffset_ * left;
    if (share > kBurstShare && !digestBurstDone_) {
        digestBurstDone_ = true;
        digestionBurst();
    }
    if (digestTime_ >= kDigestDuration) {
        removeFromWorld();
        dead_ = true;
    }
}

// The player's meals give a few large, slow chunks; everything else bursts as usual.
void Entity::digestionBurst()
{
    if (!eater_ || eater_ != game_->getPlayer()) {
        burst();
        return;
    }
    const double s = std::sqrt(std::max(area_, 0.0));
    for (int i = 0; i < kPlayerMealParticles; ++i) {
        emitParticle(game_->getParticles(), [&](Particle& particle) {
            particle.cell = ParticleCells::kSmoke;
            particle.position = position_;
            launchParticle(particle, s, kPlayerMealSpread * s);
            particle.colour = toParticleColour(effectColour_);
            particle.size = static_cast<float>(kPlayerMealSize * s);
            particle.life = static_cast<float>(kPlayerMealLife);
        });
    }
}
