#include "world/entities/entity.h"

#include "framework/core/random.h"
#include "world/host/world_cheats.h"
#include "world/host/world_host.h"
#include "world/host/world_sounds.h"

#include <algorithm>
#include <cmath>

namespace {

// Full volume up to this distance from the player, then falling off as 1 / distance.
constexpr double kFullVolumeDistance = 200.0;
// This far to one side the sound is wholly in that speaker.
constexpr double kFullPanDistance = 500.0;
// Small things sound at the quiet share; from the loud root area on, at full loudness.
constexpr double kQuietLoudness = 0.4;
constexpr double kLoudnessRange = 0.6;
constexpr double kQuietRootArea = 20.0;
constexpr double kLoudnessRootSpan = 105.0;

} // namespace

void Entity::getVolumePan(float& volume, float& pan)
{
    const Vector2 player = game_->getPlayerPosition();
    const double distance = (position_ - player).length();
    const double nearness = distance > 0.0 ? kFullVolumeDistance / distance : 1.0;
    volume = static_cast<float>(std::clamp(nearness, 0.0, 1.0)) * getSizeLoudness();
    pan = static_cast<float>(std::clamp((position_.x - player.x) / kFullPanDistance, -1.0, 1.0));
}

float Entity::getSizeLoudness()
{
    const double size = (std::sqrt(std::max(area_, 0.0)) - kQuietRootArea) / kLoudnessRootSpan;
    return static_cast<float>(kQuietLoudness + kLoudnessRange * std::clamp(size, 0.0, 1.0));
}

void Entity::playSound(WorldSound* sound)
{
    if (!sound)
        return;
    float volume = 1.0f;
    float pan = 0.0f;
    getVolumePan(volume, pan);
    sound->play(volume, pan);
}

void Entity::playDamageSound()
{
    if (def_)
        playSound(def_->damageSound);
}

void Entity::playEatenSound()
{
    WorldCheats* cheats = WorldCheats::current();
    if (cheats->isPersonify()) {
        const bool even = Random::rand() % 2 == 0;
        playSound(even ? cheats->getWomanScreamSound() : cheats->getScreamSound());
    } else if (cheats->isFelinify()) {
        playSound(cheats->getCatSound());
    } else if (def_) {
        playSound(def_->eatenSound);
    }
}

// In the first phase the first loop plays and the other stops; afterwards the other
// way round.
void Entity::updateLoopSound()
{
    float volume = 1.0f;
    float pan = 1.0f;
    getVolumePan(volume, pan);
    if (!def_->firstLoopSound) {
        loopChannel_ = requestLoop(def_->loopSound, volume, pan, loopChannel_);
        return;
    }
    if (firstPhase_) {
        firstLoopChannel_ = requestLoop(def_->firstLoopSound, volume, pan, firstLoopChannel_);
        stopLoopSound();
    } else {
        loopChannel_ = requestLoop(def_->loopSound, volume, pan, loopChannel_);
        stopFirstLoopSound();
    }
}

int Entity::requestLoop(WorldLoopSound* loop, float volume, float pan, int channel)
{
    if (!loop)
        return WorldLoopSound::kNoSlot;
    callingLoop_ = loop;
    const int held = loop->play(volume, pan, channel, this);
    callingLoop_ = nullptr;
    return held;
}

void Entity::stopLoop(WorldLoopSound* loop, int channel)
{
    if (!loop || channel < 0)
        return;
    callingLoop_ = loop;
    loop->stop(channel);
    callingLoop_ = nullptr;
}

void Entity::stopLoopSound()
{
    if (def_)
        stopLoop(def_->loopSound, loopChannel_);
}

void Entity::stopFirstLoopSound()
{
    if (def_)
        stopLoop(def_->firstLoopSound, firstLoopChannel_);
}

// The two loops number their slots each on their own, so a slot number alone does not
// tell which loop let go. During this entity's own requests and stops the loop is
// known; a release from elsewhere (stopping every loop) frees whichever slot matches.
void Entity::onLoopSoundReleased(int channel)
{
    if (!def_)
        return;
    if (callingLoop_) {
        if (callingLoop_ == def_->firstLoopSound)
            firstLoopChannel_ = WorldLoopSound::kNoSlot;
        if (callingLoop_ == def_->loopSound)
            loopChannel_ = WorldLoopSound::kNoSlot;
        return;
    }
    if (firstLoopChannel_ == channel)
        firstLoopChannel_ = WorldLoopSound::kNoSlot;
    if (loopChannel_ == channel)
        loopChannel_ = WorldLoopSound::kNoSlot;
}
