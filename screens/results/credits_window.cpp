#include "screens/results/credits_window.h"

#include "gameplay/audio/intro_loop.h"
#include "gameplay/audio/music_system.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"

namespace {

constexpr double kMenuLoopFadeIn = 1.5;
constexpr double kLevelMusicFadeOut = 0.6;

void handMusicToMenus()
{
    if (IntroLoop::exists())
        IntroLoop::instance()->fadeIn(kMenuLoopFadeIn);
    if (MusicSystem::exists()) {
        MusicSystem::instance()->fadeOut(kLevelMusicFadeOut);
        MusicSystem::instance()->setJukeboxOn(false);
    }
}

} // namespace

CreditsWindow::CreditsWindow() : PlaceholderScreen(screen_names::kCredits, "creditstitle", screen_names::kVictory)
{
}

void CreditsWindow::goBack()
{
    OGUI::Window* victory = findScreen(screen_names::kVictory);
    if (!victory)
        return;
    leave();
    victory->setKeepFocus(true);
    victory->setTransition(screen_transitions::riseIn(screen_transitions::kScreenSeconds));
    raiseScreen(screen_names::kVictory);
    handMusicToMenus();
}
