/*
 * Holds the steps that the failure window and the pause menu have in common: reloading a level,
 * choosing its menu and making the slide for leaving. It keeps no state, so the callers apply the
 * results to their own windows.
 */
#include "screens/results/level_exits.h"

#include "backend/kptk.h"
#include "framework/ui/transition.h"
#include "gameplay/play/game_window.h"
#include "gameplay/play/level.h"
#include "screens/screen_names.h"

#include <string>

namespace level_exits {

namespace {

constexpr double kUpwards = 90.0;

} // namespace

bool loadLevelAgain(GameWindow& play)
{
    const Level* level = play.getLevel();
    // Taken before the load replaces the level they come from.
    const std::string file = level ? play.getLevelFileName() : std::string();
    // Without a level the file name is empty and the next check returns, so the mode that reaches
    // loadLevel is the level's own.
    const GameMode mode = level ? level->getMode() : play.getMode();
    if (file.empty()) {
        KPTK::logText("Level again: the play screen holds no level to load again");
        return false;
    }
    if (!play.loadLevel(file, mode)) {
        KPTK::logText("Level again: the level \"%s\" could not be loaded again", file.c_str());
        return false;
    }
    return true;
}

const char* menuFor(GameMode mode)
{
    return mode == GameMode::Endurance ? screen_names::kEndurance : screen_names::kLevelSelect;
}

OGUI::Transition* slideOffUpwards(double seconds)
{
    auto* made = new OGUI::Transition;
    made->setType(OGUI::TransitionType::SlideOut);
    made->setSecondType(OGUI::TransitionType::AlphaOut);
    made->setSlideAngle(kUpwards);
    made->setDuration(seconds);
    return made;
}

} // namespace level_exits
