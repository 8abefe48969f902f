#pragma once
// Temporary stand-in for the victory window: says how long the level took and how
// much was eaten, keeps the player's records safe on disk as soon as it has come up,
// and leads back to the menu the level was chosen from, where the next level waits.
// Replaced by the real victory window.
#include "gameplay/play/game_window_screens.h"
#include "screens/results/stand_in_dialog.h"

class VictoryWindow : public StandInDialog, public VictoryScreen {
public:
    VictoryWindow();
    ~VictoryWindow() override;

    void setEatenTally(const EatenTally* tally) override { tally_ = tally; }
    void setResult(int timeCs, const std::string& levelFile, GameMode mode) override;
    GameMode getGameMode() const { return mode_; }

    // Back to the level select, or the endurance menu, refreshed.
    void continueToMenus();

    void update() override;
    void onTransitionFinished(bool visibleAtEnd) override;
    void buttonClicked(OGUI::Window* sender) override;

    OGUI::TextButton* getContinueButton() const { return getButton(0); }

private:
    int eatenCount() const;
    static void saveRecords();

    // The play screen's, which outlives every showing.
    const EatenTally* tally_ = nullptr;
    int timeCs_ = 0;
    std::string levelFile_;
    GameMode mode_ = GameMode::Casual;
};
