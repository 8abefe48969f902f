// The typed cheat codes: the last few characters typed anywhere in the game, whatever
// screen has the focus, matched against the codes.
#include "backend/kptk.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/event.h"
#include "framework/ui/window.h"
#include "gameplay/play/game_window.h"
#include "gameplay/settings/cheat_screen.h"
#include "gameplay/settings/cheats.h"
#include "world/entities/entity.h"

namespace {

// Digits, capitals, small letters and the signs between them; blanks and control
// characters never reach the buffer.
constexpr char firstAccepted = '0';
constexpr char lastAccepted = 'z';

constexpr double biggerFactor = 3.0;
constexpr double increaseFactor = 1.2;
constexpr double timerFactor = 0.5;

OGUI::Window* findScreen(const char* name)
{
    if (!GuiManager::exists())
        return nullptr;
    return GuiManager::instance()->findWindow(name);
}

// The cast goes sideways from the window to its CheatScreen side; it gives null for a missing
// window and for one that does not implement CheatScreen, so callers test the result.
CheatScreen* findCheatScreen(const char* name)
{
    return dynamic_cast<CheatScreen*>(findScreen(name));
}

GameWindow* findPlayScreen()
{
    return dynamic_cast<GameWindow*>(findScreen("gamewindow"));
}

} // namespace

void Cheats::onKeyEvent(const OGUI::Event& event)
{
    if (event.type != OGUI::EventCharacter)
        return;
    const char typed = event.character;
    if (typed < firstAccepted || typed > lastAccepted)
        return;
    // Dropping the oldest character before adding the new one keeps the buffer at typedLength.
    // Since it starts as blanks, typing "timer" first leaves three blanks and then the word.
    typed_.erase(0, 1);
    typed_ += typed;
    // Without this reset "timer" would stay in the buffer for three more characters and act again
    // on each of them.
    if (runTypedCode())
        typed_.assign(typedLength, ' ');
}

bool Cheats::runTypedCode()
{
    struct Code {
        // A word must be in small letters to match as typed, and no longer than typedLength, or
        // the buffer could never hold it; "increase" and "writexml" fill it exactly.
        const char* word;
        void (*act)(Cheats&);
    };
    // Tested in this order; the first one found acts.
    static const Code codes[] = {
        {"bigger", [](Cheats& cheats) { cheats.growPlayer(biggerFactor); }},
        {"increase", [](Cheats& cheats) { cheats.growPlayer(increaseFactor); }},
        {"timer", [](Cheats& cheats) { cheats.giveTimeBack(); }},
        {"levels", [](Cheats& cheats) { cheats.unlockLevels(); }},
        {"writexml", [](Cheats& cheats) { cheats.writeMedalTimes(); }},
        {"version", [](Cheats& cheats) { cheats.showVersion(); }},
        {"cheats", [](Cheats& cheats) { cheats.unlockCheats(); }},
    };
    for (const Code& code : codes) {
        // The word may sit anywhere in the buffer, so stray characters typed before it do no harm.
        if (typed_.find(code.word) == std::string::npos)
            continue;
        KPTK::logText("Cheats: code \"%s\" typed", code.word);
        code.act(*this);
        return true;
    }
    return false;
}

void Cheats::growPlayer(double factor)
{
    GameWindow* play = findPlayScreen();
    Entity* player = play ? play->getPlayer() : nullptr;
    if (!player)
        return;
    // The factor applies to the area, not to a length: "bigger" triples the area, and typing it
    // twice gives nine times the first area.
    player->setArea(player->getArea() * factor);
    // Reached only when there is a player to grow; from here progressCanBeSaved answers false
    // until clearCheated.
    cheated_ = true;
}

void Cheats::giveTimeBack()
{
    // Halves the time played so far, so 80 becomes 40; typing it again gives 20.
    if (GameWindow* play = findPlayScreen())
        play->setElapsed(play->getElapsed() * timerFactor);
    cheated_ = true;
}

void Cheats::unlockLevels()
{
    // Set before the screens refresh, because refresh opens what is unlocked at that moment.
    // cheated_ is left alone, so unlocking levels does not by itself keep a result from being
    // saved.
    allLevelsUnlocked_ = true;
    for (const char* name : {"levelselect", "endurancemenu"})
        if (CheatScreen* screen = findCheatScreen(name))
            screen->refresh();
}

void Cheats::writeMedalTimes()
{
    if (CheatScreen* screen = findCheatScreen("levelselect"))
        screen->writeMedalTimes();
}

void Cheats::showVersion()
{
    if (CheatScreen* screen = findCheatScreen("mainmenu"))
        screen->showVersionLabel(true);
}

void Cheats::unlockCheats()
{
    if (CheatScreen* screen = findCheatScreen("cheatswindow"))
        screen->enableAll();
    // Set even when no cheats window was found, so areAllCheatsUnlocked still answers true for one
    // made later.
    allCheatsUnlocked_ = true;
}
