#pragma once
// Temporary stand-in for the failure window: says why the level was lost, and either
// plays it again at once or leads back to the welcome panel. Replaced by the real
// failure window.
#include "gameplay/play/game_window_screens.h"
#include "screens/stand_in_dialog.h"

class FailureStandIn : public StandInDialog, public FailureScreen {
public:
    FailureStandIn();
    ~FailureStandIn() override;

    // A reason it does not know leaves the text as it was.
    void setReason(FailureReason reason) override;

    void update() override;
    void buttonClicked(OGUI::Window* sender) override;

    OGUI::TextButton* getRetryButton() const { return getButton(0); }
    OGUI::TextButton* getQuitButton() const { return getButton(1); }

private:
    void retry();
};
