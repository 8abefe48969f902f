#include "screens/level_start.h"

#include "gameplay/audio/intro_loop.h"
#include "gameplay/audio/music_system.h"
#include "gameplay/play/game_window.h"
#include "gameplay/play/game_window_screens.h"
#include "gameplay/play/level.h"
#include "screens/screen_lookup.h"

namespace {

constexpr double kMenuLoopFadeOut = 0.3;
constexpr double kLevelMusicFadeOut = 0.3;
// The one song a red-cat level plays.
constexpr int kRedCatSong = 0;

void showPlayScreen(GameWindow& play)
{
    // A fade left over from leaving the last level would hide this one.
    play.setTransition(nullptr);
    play.setVisible(true);
    play.setKeepFocus(true);
    play.setStopped(false);
}

// The comic's last page shows the play screen and starts it. Without a comic window
// the level starts at once rather than never.
void showOpeningComic(GameWindow& play)
{
    OGUI::Window* comic = findScreen(screen_names::kComic);
    auto* pages = comic ? findScreenAs<ComicScreen>(screen_names::kComic) : nullptr;
    if (!pages) {
        showPlayScreen(play);
        return;
    }
    pages->setGameWindow(&play);
    pages->setEndComic(false);
    comic->setVisible(true);
    comic->setKeepFocus(true);
}

} // namespace

bool startLevel(GameWindow& play, const std::string& levelFile, GameMode mode)
{
    if (!play.loadLevel(levelFile, mode))
        return false;
    IntroLoop::instance()->fadeOut(kMenuLoopFadeOut);
    chooseLevelMusic(*play.getLevel());
    if (play.getLevel()->hasComic())
        showOpeningComic(play);
    else
        showPlayScreen(play);
    return true;
}

void chooseLevelMusic(const Level& level)
{
    MusicSystem* music = MusicSystem::instance();
    if (level.isRedCatOnly())
        music->setForcedSong(kRedCatSong);
    else
        music->clearForcedSong();
    music->setJukeboxOn(true);
}

void returnToMenuMusic()
{
    if (MusicSystem::exists()) {
        MusicSystem::instance()->fadeOut(kLevelMusicFadeOut);
        MusicSystem::instance()->setJukeboxOn(false);
    }
    IntroLoop::instance()->play();
}
