#pragma once
// What follows the game's end, once the credits (or, without them, the end comic)
// have gone: the victory window with the last level's result takes the keyboard and
// rises in when `leaving` ends, and the menu music comes back as the level's fades.
// Without a victory window the player goes back to the level's menu instead of being
// left on a black screen.
namespace OGUI {
class Transition;
}

namespace after_the_end {

constexpr double kVictorySeconds = 0.5;
constexpr double kMenuLoopFadeIn = 1.5;
constexpr double kLevelMusicFadeOut = 0.6;

// `leaving` is the transition of the screen going away; not owned.
void showVictory(OGUI::Transition& leaving);

} // namespace after_the_end
