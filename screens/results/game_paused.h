#pragma once
// Temporary stand-in for the pause menu: over the stopped level it offers to go on
// playing or to leave the level for the level select (the endurance menu during an
// endurance level). The pause keys and a controller's Start go on playing too.
// Replaced by the real pause menu.
#include "gameplay/play/game_window_screens.h"
#include "screens/results/stand_in_dialog.h"

class GamePaused : public StandInDialog, public PauseScreen {
public:
    GamePaused();
    ~GamePaused() override;

    void setGameMode(GameMode mode) override { mode_ = mode; }
    GameMode getGameMode() const { return mode_; }

    // Back into the level where it stopped.
    void resume();
    // Out of the level; nothing is saved or recorded.
    void quitLevel();

    void update() override;
    void draw() override;
    void handleEvent(const OGUI::Event* event) override;
    void buttonClicked(OGUI::Window* sender) override;

    OGUI::TextButton* getContinueButton() const { return getButton(0); }
    OGUI::TextButton* getQuitButton() const { return getButton(1); }

private:
    // Shown and not moving: a key or a click would not be taken in mid-slide.
    bool isSettled() const { return isVisible() && !getTransition(); }

    GameMode mode_ = GameMode::Casual;
};
