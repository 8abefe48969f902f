/*
 * Joins two players' results: ProfileProgress::mergeFrom pairs up the maps of the three modes and
 * leaves each level to LevelResult::mergeFrom.
 */
#include "gameplay/records/profile_progress.h"

#include <algorithm>

void LevelResult::mergeFrom(const LevelResult& other)
{
    completed = completed || other.completed;
    timecs = std::min(timecs, other.timecs);
    // Derived again from the merged timecs so the two fields cannot drift apart: 1234 centiseconds
    // give 13.
    time = records::secondsRoundedUp(timecs);
}

LevelResults* ProfileProgress::results(GameMode mode)
{
    switch (mode) {
    case GameMode::Casual:
        return &casual;
    case GameMode::Timed:
        return &timed;
    case GameMode::Endurance:
        return &endurance;
    }
    return nullptr;
}

const LevelResults* ProfileProgress::results(GameMode mode) const
{
    return const_cast<ProfileProgress*>(this)->results(mode);
}

void ProfileProgress::mergeFrom(const ProfileProgress& other)
{
    for (GameMode mode : {GameMode::Casual, GameMode::Timed, GameMode::Endurance}) {
        LevelResults& mine = *results(mode);
        // A level missing here is made by mine[level] with no time and not completed, so any real
        // time replaces it.
        for (const auto& [level, result] : *other.results(mode))
            mine[level].mergeFrom(result);
    }
}
