/*
 * Keeps the frames in the order they were added and answers for them by index. Lookups go through
 * getFrame, so a bad index ends there. Weights are true shares of the cycle only once
 * normaliseWeights has run after the last addFrame.
 */
#include "framework/gfx/animation_def.h"

#include "framework/core/math_helpers.h"
#include "framework/gfx/image_map.h"

#include <cmath>

void AnimationDef::addFrame(ImageMap* imageMap, int cell, double weight, bool flipX, bool flipY)
{
    frames_.push_back({imageMap, cell, weight, flipX, flipY});
}

const AnimationFrame* AnimationDef::getFrame(int index) const
{
    if (index < 0 || index >= getFrameCount())
        return nullptr;
    // Points into the vector, so a later addFrame may leave it dangling.
    return &frames_[static_cast<size_t>(index)];
}

ImageMap* AnimationDef::getFrameImageMap(int index) const
{
    const AnimationFrame* frame = getFrame(index);
    return frame ? frame->imageMap : nullptr;
}

double AnimationDef::getFrameDuration(int index) const
{
    const AnimationFrame* frame = getFrame(index);
    return frame ? frame->weight * time_ : 0.0;
}

ImageMap* AnimationDef::getFirstImageMap() const
{
    return getFrameImageMap(0);
}

int AnimationDef::getFirstCell() const
{
    const AnimationFrame* frame = getFrame(0);
    return frame ? frame->cell : 0;
}

void AnimationDef::normaliseWeights()
{
    if (frames_.empty())
        return;
    double sum = 0.0;
    for (const AnimationFrame& frame : frames_)
        sum += frame.weight;
    // Weights 1, 1 and 2 sum to 4 and become 0.25, 0.25 and 0.5; with an unusable sum each of the
    // three gets a third.
    const bool usable = std::isfinite(sum) && sum > 0.0;
    const double equalShare = 1.0 / static_cast<double>(frames_.size());
    for (AnimationFrame& frame : frames_)
        frame.weight = usable ? frame.weight / sum : equalShare;
}

void AnimationDef::markNeeded(double size)
{
    for (const AnimationFrame& frame : frames_) {
        ImageMap* map = frame.imageMap;
        if (!map)
            continue;
        // getCellWidth takes no index, so the frame's cell must be made current first.
        map->setCell(frame.cell);
        const int cellWidth = map->getCellWidth();
        // A cell that does not exist has no width to scale by; the picture is still wanted.
        if (cellWidth <= 0 || map->getWidth() <= 0) {
            map->markNeeded(roundToInt(size));
            continue;
        }
        // With a cell 64 wide in a map 512 wide, size 32 asks for 32 / 64 * 512 = 256.
        map->markNeeded(roundToInt(size / cellWidth * map->getWidth()));
    }
}
