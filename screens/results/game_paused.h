#pragma once
// The pause menu over a stopped level: resume it, restart it, open the options, or
// leave it for the level select (the endurance menu during an endurance level) or the
// main menu. The screen behind is dimmed and gets no click while the menu is up; the
// pause keys and a controller's Start resume too. A level that will not load again on
// Restart leads to its menu with a notice instead of into an empty level.
#include "framework/ui/listener.h"
#include "framework/ui/widgets/fancy_window.h"
#include "gameplay/play/game_window_screens.h"

#include <memory>

class GameWindow;
class LoadFailedNotice;

namespace OGUI {
class TextButton;
} // namespace OGUI

class GamePaused : public OGUI::FancyWindow, public OGUI::Listener, public PauseScreen {
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 580;

    GamePaused();
    ~GamePaused() override;

    void setGameMode(GameMode mode) override { mode_ = mode; }
    GameMode getGameMode() const { return mode_; }

    // Back into the level where it stopped.
    void resume();
    // The level afresh, with its tip but without its opening comic; the music plays on.
    void restart();
    // Over to the options, which come back here.
    void openOptions();
    // Out of the level to the menu of its mode, or to the main menu; the level stays
    // loaded and stopped and nothing is saved.
    void toLevelSelect();
    void toMainMenu();

    // The pad's Start resumes once per press, and only once the menu has settled.
    void update() override;
    // The screen behind darkens with the menu.
    void draw() override;
    // Escape, P and Space resume as they go down.
    void handleEvent(const OGUI::Event* event) override;
    void buttonClicked(OGUI::Window* sender) override;

    OGUI::TextButton* getContinueButton() const { return resume_.get(); }
    OGUI::TextButton* getRestartButton() const { return restart_.get(); }
    OGUI::TextButton* getOptionsButton() const { return options_.get(); }
    // The level-select button.
    OGUI::TextButton* getQuitButton() const { return levelSelect_.get(); }
    OGUI::TextButton* getMainMenuButton() const { return mainMenu_.get(); }
    const LoadFailedNotice& getNotice() const { return *notice_; }

private:
    // game_paused_exits.cpp
    // The menu slides away upwards, the level fades to black and `target` comes up;
    // the menu loop returns. Nothing happens without a target.
    void leaveLevelFor(OGUI::Window* target);
    void close();
    static GameWindow* playScreen();

    std::unique_ptr<OGUI::TextButton> resume_;
    std::unique_ptr<OGUI::TextButton> restart_;
    std::unique_ptr<OGUI::TextButton> options_;
    std::unique_ptr<OGUI::TextButton> levelSelect_;
    std::unique_ptr<OGUI::TextButton> mainMenu_;
    std::unique_ptr<LoadFailedNotice> notice_;
    GameMode mode_ = GameMode::Casual;
};
