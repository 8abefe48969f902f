#pragma once
// Temporary stand-in for the failure window: says why the level was lost, and either
// plays it again at once or leads back to the level select. Replaced by the real
// failure window.
#include "gameplay/play/game_window_screens.h"
#include "screens/results/stand_in_dialog.h"

class FailureWindow : public StandInDialog, public FailureScreen {
public:
    FailureWindow();
    ~FailureWindow() override;

    // A reason it does not know leaves the text as it was.
    void setReason(FailureReason reason) override;

    // The same level again, without its opening comic and with the music it had.
    void retry();
    // Whatever the level's mode: a lost level changes no result to show elsewhere.
    void backToLevelSelect();

    void update() override;
    void buttonClicked(OGUI::Window* sender) override;

    OGUI::TextButton* getRetryButton() const { return getButton(0); }
    OGUI::TextButton* getQuitButton() const { return getButton(1); }
};
