#pragma once
// The hub of the game: a large picture with Play (the timed game), the casual,
// endurance and options buttons, the way out in the lower left corner and, while a
// player is chosen, a welcome and the change-player icon in the lower right. Each
// button leads to another screen by name; before the first player exists the game
// buttons ask for a name first. A downloaded advertisement is shown from here once it
// is ready.
#include "framework/ui/listener.h"
#include "framework/ui/window.h"
#include "gameplay/settings/cheat_screen.h"

#include <memory>
#include <string>

class ChunkedPicture;

namespace OGUI {
class Button;
class FancyWindow;
class GraphicButton;
class Label;
class TextButton;
} // namespace OGUI

class MainMenu : public OGUI::Window, public OGUI::Listener, public CheatScreen {
public:
    // Where the background picture goes on the screen, in pixels.
    struct PicturePlacement {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        bool stretched = false;
    };

    MainMenu();
    ~MainMenu() override;

    // The typed code "version" shows it.
    void showVersionLabel(bool visible) override;

    void update() override;
    void draw() override;
    // The frame round the menu, over the children.
    void drawOverlay() override;
    void buttonClicked(OGUI::Window* sender) override;

    PicturePlacement getPicturePlacement() const;

    // A text button on a small screen, the picture button elsewhere.
    OGUI::Button* getPlayButton() const;
    OGUI::TextButton* getCasualButton() const { return casual_.get(); }
    OGUI::TextButton* getEnduranceButton() const { return endurance_.get(); }
    OGUI::TextButton* getOptionsButton() const { return options_.get(); }
    OGUI::GraphicButton* getExitButton() const { return exit_.get(); }
    OGUI::GraphicButton* getChangePlayerButton() const { return changePlayer_.get(); }
    OGUI::Label* getWelcomeLabel() const { return welcome_.get(); }
    OGUI::Label* getVersionLabel() const { return version_.get(); }
    // Null while the menu fills the screen.
    OGUI::FancyWindow* getBackdrop() const { return backdrop_.get(); }

    static std::string versionText();

private:
    void buildBackdrop();
    void buildGameButtons();
    void buildSmallScreenButtons();
    void buildLargeScreenButtons();
    void buildCornerControls();
    void buildVersionLabel();

    void followActivePlayer();
    void showReadyAdvert();
    void drawWelcomeShadow() const;

    // The screen switches, each with the way back through the screen it opens.
    void openLevelSelect(int mode);
    void openEndurance();
    void openOptions();
    void openChangePlayer();
    void openExitQuestion();
    void askForName(int purpose);

    std::unique_ptr<OGUI::FancyWindow> backdrop_;
    std::unique_ptr<OGUI::TextButton> textPlay_;
    std::unique_ptr<OGUI::GraphicButton> picturePlay_;
    std::unique_ptr<OGUI::TextButton> casual_;
    std::unique_ptr<OGUI::TextButton> endurance_;
    std::unique_ptr<OGUI::TextButton> options_;
    std::unique_ptr<OGUI::GraphicButton> exit_;
    std::unique_ptr<OGUI::Label> welcome_;
    std::unique_ptr<OGUI::GraphicButton> changePlayer_;
    std::unique_ptr<OGUI::Label> version_;
    std::unique_ptr<ChunkedPicture> background_;
    bool smallScreen_ = false;
    bool advertWindowMissingLogged_ = false;
};
