#include "framework/gfx/animation.h"

#include "framework/core/frame_timer.h"
#include "framework/core/math_helpers.h"
#include "framework/gfx/animation_def.h"
#include "framework/ui/listener.h"

namespace {

// A long step catches up at most this many frames; later updates take the rest, so a
// stall never turns into a burst of frames at once.
constexpr int kMaxFramesPerUpdate = 20;

} // namespace

void Animation::init(OGUI::Listener* listener, AnimationDef* def)
{
    def_ = def;
    listener_ = listener;
    time_ = 0.0;
    frame_ = 0;
    frameStart_ = 0.0;
    finished_ = false;
}

void Animation::update()
{
    if (!def_)
        return;
    time_ += FrameTimer::instance()->delta();
    const double cycle = def_->getTime();
    const int last = def_->getFrameCount() - 1;
    if (time_ >= cycle) {
        if (def_->isLooping()) {
            // One cycle off, however long the step was.
            time_ -= cycle;
            frame_ = 0;
            frameStart_ = 0.0;
        } else {
            time_ = cycle;
            if (!finished_) {
                finished_ = true;
                frame_ = maxInt(last, 0);
                // Told last, so a listener may delete this player.
                if (listener_)
                    listener_->animationFinished(this);
                return;
            }
        }
    }
    if (last < 0) {
        frame_ = 0;
        return;
    }
    if (finished_) {
        frame_ = last;
        return;
    }
    advanceFrames();
}

void Animation::advanceFrames()
{
    const int last = def_->getFrameCount() - 1;
    for (int step = 0; step < kMaxFramesPerUpdate; ++step) {
        clampInt(frame_, 0, last);
        const double end = frameStart_ + def_->getFrameDuration(frame_);
        if (time_ < end)
            break;
        ++frame_;
        frameStart_ = end;
    }
    clampInt(frame_, 0, last);
}

ImageMap* Animation::getImageMap() const
{
    return def_ ? def_->getFrameImageMap(frame_) : nullptr;
}

int Animation::getCell() const
{
    const AnimationFrame* frame = def_ ? def_->getFrame(frame_) : nullptr;
    return frame ? frame->cell : 0;
}

bool Animation::getFlipX() const
{
    const AnimationFrame* frame = def_ ? def_->getFrame(frame_) : nullptr;
    return frame && frame->flipX;
}

bool Animation::getFlipY() const
{
    const AnimationFrame* frame = def_ ? def_->getFrame(frame_) : nullptr;
    return frame && frame->flipY;
}

void Animation::markNeeded(double size)
{
    if (def_)
        def_->markNeeded(size);
}
