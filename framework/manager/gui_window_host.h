/*
 * Adapts the manager to the WindowHost interface, so code that takes a WindowHost needs no
 * knowledge of GuiManager. The object carries no state beyond the manager pointer.
 */
#pragma once
// What the window tree asks of the running application, answered by the manager.
#include "framework/ui/window_host.h"

class GuiManager;

class GuiWindowHost : public OGUI::WindowHost {
public:
    explicit GuiWindowHost(GuiManager* manager) : manager_(manager) {}

    int configuredScreenWidth() const override;
    int configuredScreenHeight() const override;
    int screenWidth() const override;
    int screenHeight() const override;
    int mouseX() const override;
    int mouseY() const override;
    void showTooltip(int x, int y, const std::string& text) override;
    void setCursorKind(int kind) override;
    void queueTransition(OGUI::Transition* transition, OGUI::Window* target) override;
    bool isGamepadTextInputShown() const override;
    void showGamepadTextInput(int x, int y, int width, int height) override;
    OGUI::Window* root() const override;

private:
    // Borrowed, not owned: it is never deleted here and is used without a null check, so the
    // manager must outlive this host.
    GuiManager* manager_;
};
