#pragma once
// Temporary stand-in for the comic window: it has no pages to show, so as soon as it
// is given the keyboard it closes and goes on as the comic's last page would: into
// the level after an opening comic, to the credits (or, while there are none, the
// victory window) after the end comic. Replaced by the real comic window.
#include "framework/ui/window.h"
#include "gameplay/play/game_window_screens.h"

class ComicWindow : public OGUI::Window, public ComicScreen {
public:
    ComicWindow();
    ~ComicWindow() override;

    void setGameWindow(GameWindow* play) override { play_ = play; }
    void setEndComic(bool end) override { endComic_ = end; }
    bool isEndComic() const { return endComic_; }

    void update() override;

private:
    void goOn();
    void startLevel();
    static void showWhatFollowsTheEnd();

    // Not owned.
    GameWindow* play_ = nullptr;
    bool endComic_ = false;
};
