#pragma once
// Temporary stand-in for the players' level progress: it counts the play time of
// this run and saves nothing.
#include "framework/core/singleton.h"

class LevelProgress : public Singleton<LevelProgress> {
public:
    void save() {}
    void addPlayTime();
    double getTotalPlayTime() const { return playTime_; }

private:
    double playTime_ = 0;
};
