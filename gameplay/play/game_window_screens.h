#pragma once
// What the play screen asks of the screens it hands a level's end or a pause to. Those
// screens live above the gameplay layer, so each one implements the part that concerns
// it beside its window; the play screen finds the window by name and asks it for that
// part. A window that is missing, or that does not carry its part, is logged and left
// alone.
#include "gameplay/records/game_mode.h"

#include <string>

class EatenTally;
class GameWindow;

namespace screen_names {
constexpr const char* kVictory = "victorywindow";
constexpr const char* kFailure = "failurewindow";
constexpr const char* kPause = "gamepaused";
constexpr const char* kComic = "comicwindow";
constexpr const char* kCredits = "creditswindow";
} // namespace screen_names

// Why a level was lost, as the failure window shows it.
enum class FailureReason {
    Eaten = 0,
    TimeOut = 1,
    NothingSmaller = 2,
};

class VictoryScreen {
public:
    virtual ~VictoryScreen() = default;
    // The play screen's tally, alive as long as the play screen; counted up on show.
    virtual void setEatenTally(const EatenTally* tally) = 0;
    // The level's time in centiseconds, truncated, at the moment it was won.
    virtual void setResult(int timeCs, const std::string& levelFile, GameMode mode) = 0;
};

class FailureScreen {
public:
    virtual ~FailureScreen() = default;
    virtual void setReason(FailureReason reason) = 0;
};

class PauseScreen {
public:
    virtual ~PauseScreen() = default;
    // Endurance levels lead back to the endurance menu.
    virtual void setGameMode(GameMode mode) = 0;
};

class ComicScreen {
public:
    virtual ~ComicScreen() = default;
    // The play screen the comic returns to.
    virtual void setGameWindow(GameWindow* play) = 0;
    virtual void setEndComic(bool end) = 0;
};
