#pragma once
// The window after a won level: the time it took, in the timed game the medal that
// time earned, and then, kind by kind, everything the goo ate, counting up in a grid
// with a click and a small burst each step while the total counts up beside its
// caption. Once it is fully up it reports the progress to the store and saves the
// eaten records and the level progress. Continue leads back to the level select, with
// the level after the one won glowing, or to the endurance menu after an endurance
// level.
#include "framework/ui/listener.h"
#include "framework/ui/widgets/fancy_window.h"
#include "gameplay/play/game_window_screens.h"
#include "gameplay/records/medal_times.h"

#include <memory>
#include <string>

class EntityDef;
class SoundEffect;
struct EatenTallyItem;

namespace OGUI {
class Graphic;
class GraphicGroupBox;
class Label;
class TextButton;
} // namespace OGUI

class VictoryWindow : public OGUI::FancyWindow, public OGUI::Listener, public VictoryScreen {
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 600;

    // The eaten things' grid: a square of kGridSize pixels cut into cells.
    static constexpr int kGridSize = 320;
    struct Grid {
        int division = 2;
        int cell = kGridSize / 2;
        int columns = 2;
    };
    // The coarsest grid, of at least 2 x 2, that holds that many kinds.
    static Grid gridFor(int itemCount);

    VictoryWindow();
    ~VictoryWindow() override;

    void setEatenTally(const EatenTally* tally) override { tally_ = tally; }
    void setResult(int timeCs, const std::string& levelFile, GameMode mode) override;
    GameMode getGameMode() const { return mode_; }
    const std::string& getLevelFile() const { return levelFile_; }

    // Back to the level select, or the endurance menu, refreshed; without that menu
    // the player stays here.
    void continueToMenus();

    void onTransitionFinished(bool visibleAtEnd) override;
    void update() override;
    void draw() override;
    // A press inside the group box speeds the count-up for the rest of this showing.
    void mouseDown(int x, int y, int button) override;
    // Every showing counts up from the start.
    void onFocusGained() override;
    void buttonClicked(OGUI::Window* sender) override;

    OGUI::TextButton* getContinueButton() const;
    const OGUI::Label* getTimeCaption() const;
    const OGUI::Label* getTimeValue() const;
    const OGUI::Label* getEatenCaption() const;
    const OGUI::Label* getEatenValue() const;
    const OGUI::Graphic* getMedalPicture() const;
    const OGUI::GraphicGroupBox* getGroupBox() const;
    // What setResult found; None outside the timed game.
    Medal getMedal() const { return medal_; }
    const std::string& getMedalCell() const { return medalCell_; }
    bool isMedalDimmed() const { return medalDimmed_; }

    bool isCounting() const { return count_.counting; }
    bool isCountDone() const { return count_.done; }
    bool isFast() const { return count_.fast; }
    int getItemIndex() const { return count_.itemIndex; }
    int getCountedInItem() const { return count_.countedInItem; }
    int getShownTotal() const { return count_.shownTotal; }
    // This victory's saves have run; a write the disk refused was logged and the
    // records stay in memory for the next save.
    bool isSaved() const { return saved_; }

private:
    struct Parts;
    struct CountUp {
        bool counting = false;
        bool done = false;
        bool fast = false;
        int itemIndex = 0;
        int countedInItem = 0;
        int shownTotal = 0;
        double fraction = 0;
        double sinceStep = 0;
        int lastStepAmount = 0;
        const EntityDef* lastStepDef = nullptr;
    };
    struct Speed {
        double rate;
        double pause;
    };

    void buildChildren();
    void showMedal(Medal medal);
    void placeMedalAfterTime();
    void resetCountUp();
    void startCountUp();
    void countStep();
    Speed speedFor(int count) const;
    void showTotal();
    void playClick();
    void saveRecords();
    int tallyItemCount() const;

    void drawItems();
    void drawItem(const EatenTallyItem& item, int index, const Grid& grid);
    void drawPicture(const EatenTallyItem& item, double cx, double cy, int cell, double alpha);
    void drawNumber(int number, int right, int top, double alpha);
    void burst(const EatenTallyItem& item, int numberCentreX, int numberCentreY);

    std::unique_ptr<Parts> parts_;
    // The play screen's, which outlives every showing.
    const EatenTally* tally_ = nullptr;
    // Belongs to the sound bank; null when the bank has no "click".
    SoundEffect* click_ = nullptr;
    std::string levelFile_;
    GameMode mode_ = GameMode::Casual;
    Medal medal_ = Medal::None;
    std::string medalCell_;
    bool medalDimmed_ = true;
    CountUp count_;
    bool saved_ = false;
};
