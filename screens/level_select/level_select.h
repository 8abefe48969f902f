#pragma once
// The level select: the sixty levels of the main game as buttons along a winding path
// over one map, opened in the order of play, with the medal each best time earned in
// the timed game and a pulsing glow on the level to play next. A level's button opens
// the play-level panel; a button in the corner returns to the main menu.
#include "framework/ui/listener.h"
#include "framework/ui/window.h"
#include "gameplay/settings/cheat_screen.h"

#include <memory>
#include <string>

class PlayLevelWindow;
struct LevelSelectEntry;

namespace OGUI {
class Button;
class FancyWindow;
class Label;
} // namespace OGUI

class LevelSelect : public OGUI::Window, public OGUI::Listener, public CheatScreen {
public:
    LevelSelect();
    ~LevelSelect() override;

    // 0 casual, 1 timed; sets the title. Does not refresh.
    void setMode(int mode);
    int getMode() const;
    // Reads the active player's results in the current mode and opens, locks and
    // marks the buttons; remembers the first level not yet completed.
    void refresh() override;
    // The glow goes to the level the last refresh found first not completed.
    void selectNextUnplayed();
    // The glow goes to the level after `file` (back to the first after the last).
    void selectLevelAfter(const std::string& file);
    // The index of the glowing level, -1 for none.
    int getSelected() const;
    // Rewrites the medal-time file from the level files themselves.
    void writeMedalTimes() override;

    PlayLevelWindow* getPlayLevelPanel() const;

    void buttonClicked(OGUI::Window* sender) override;

    // The glow's pulse.
    void update() override;
    void draw() override;
    // A press outside the open panel closes it, and goes on to the buttons as usual.
    void mouseDown(int x, int y, int button) override;
    // The panel never comes back by itself with the screen.
    void onShow() override;
    // The top layer over the buttons: medals, glow and frame.
    void drawOverButtons();

    // Where the medal times are rebuilt from, ending with a separator; empty means the
    // game's levels folder. For tools and tests.
    void setLevelsFolder(std::string folder);

    // In playing order.
    int getEntryCount() const;
    const LevelSelectEntry& getEntry(int index) const;
    int getNextUnplayed() const;
    double getGlowLevel() const;
    OGUI::Button* getMainMenuButton() const;
    const OGUI::Label* getTitleLabel() const;
    // Null when the screen is no larger than the map.
    OGUI::FancyWindow* getBackdrop() const;

private:
    struct Parts;

    void buildControls();
    void buildLevelButtons();
    void addLevelButton(const std::string& file, int x, int y);
    void buildBackdrop();
    void refreshEntry(LevelSelectEntry& entry);
    void openPanel(const std::string& file);
    void goToMainMenu();
    void drawBackground(double alpha);
    void drawGlow();
    void drawMedals(double alpha);
    bool isEntry(int index) const;

    // The children and state, private to the implementation.
    std::unique_ptr<Parts> parts_;
};
