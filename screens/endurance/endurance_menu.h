#pragma once
// The endurance menu: the three endurance modes, amoeba, ocean and space, each a
// picture with its title and whether the active player has completed it. The ocean
// opens once any mode is completed, space once ocean or space is; a mode's picture
// opens the menu's own play-level panel, and Back returns to the main menu.
#include "framework/ui/listener.h"
#include "framework/ui/widgets/fancy_window.h"
#include "gameplay/settings/cheat_screen.h"
#include "screens/endurance/endurance_modes.h"

#include <memory>

class PlayLevelWindow;

namespace OGUI {
class GraphicButton;
class Label;
class TextButton;
} // namespace OGUI

class EnduranceMenu : public OGUI::FancyWindow, public OGUI::Listener, public CheatScreen {
public:
    static constexpr int kWidth = 464;
    static constexpr int kHeight = 370;
    // A locked mode's picture and labels are drawn this opaque.
    static constexpr double kLockedAlpha = 0.5;

    EnduranceMenu();
    ~EnduranceMenu() override;

    // Reads the active player's endurance results: the status texts and which modes
    // are open. Callers refresh before they show the menu.
    void refresh() override;
    int getRefreshCount() const;

    void unlockAmoeba();
    void unlockOcean();
    void unlockSpace();
    void lockSpace();

    // Fades to black while the main menu fades in on top; without a main menu the
    // player stays here.
    void goBack();

    void buttonClicked(OGUI::Window* sender) override;
    void draw() override;
    // A press outside the open panel closes it, and goes on to the buttons as usual.
    void mouseDown(int x, int y, int button) override;
    // The panel never comes back by itself with the menu.
    void onShow() override;

    PlayLevelWindow* getPlayLevelPanel() const;
    OGUI::TextButton* getBackButton() const;
    OGUI::GraphicButton* getModeButton(EnduranceMode mode) const;
    const OGUI::Label* getTitleLabel(EnduranceMode mode) const;
    const OGUI::Label* getStatusLabel(EnduranceMode mode) const;
    // As the last refresh found it.
    bool isComplete(EnduranceMode mode) const;
    // The mode's picture takes clicks.
    bool isOpen(EnduranceMode mode) const;

private:
    struct Slot;
    struct Parts;

    void buildBackButton();
    void buildMode(const EnduranceModeInfo& info);
    Slot& slot(EnduranceMode mode) const;
    void setOpen(EnduranceMode mode, bool open);
    void openPanel(EnduranceMode mode);

    // The children and state, private to the implementation.
    std::unique_ptr<Parts> parts_;
};
