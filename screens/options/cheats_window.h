#pragma once
// The eleven cheats as check boxes. A box can be used once the current player has
// earned it by progress, or once the unlock code was typed; the cheats are switched to
// what the boxes show when the page has gone, so one that was on but not earned by
// this player goes off.
#include "gameplay/settings/cheat_screen.h"
#include "screens/options/options_page.h"

#include <array>
#include <memory>

namespace OGUI {
class CheckBox;
class TextBox;
class TextButton;
} // namespace OGUI

class CheatsWindow : public OptionsPage, public CheatScreen {
public:
    static constexpr int kWidth = 450;
    static constexpr int kHeight = 560;
    static constexpr int kCheatCount = 11;

    CheatsWindow();
    ~CheatsWindow() override;

    OGUI::TextButton* getOkButton() const { return ok_.get(); }
    // In the order wide eyes, small eyes, big eyes, cyclops, personify, felinify,
    // rainbow goo, super fast, go through walls, invincible, gravity well.
    OGUI::CheckBox* getCheatBox(int index) const;

    // Takes effect at once, also while the page is up.
    void enableAll() override;

    void onShow() override;
    void onHide() override;
    void buttonClicked(OGUI::Window* sender) override;

private:
    void enableByProgress();

    std::unique_ptr<OGUI::TextButton> ok_;
    std::unique_ptr<OGUI::TextBox> description_;
    std::array<std::unique_ptr<OGUI::CheckBox>, kCheatCount> boxes_;
    bool loaded_ = false;
};
