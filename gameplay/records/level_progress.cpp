#include "gameplay/records/level_progress.h"

#include "framework/core/frame_timer.h"

void LevelProgress::addPlayTime()
{
    playTime_ += FrameTimer::instance()->delta();
}
