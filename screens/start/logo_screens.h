#pragma once
// The first thing the player sees: the maker's logo on black, fading in, holding and
// fading out, then the main menu fading in from black. A click anywhere skips the
// rest. The set-up starts the sequence by showing the window with a transition.
#include "framework/ui/listener.h"
#include "framework/ui/window.h"
#include "screens/start/logo_item.h"

#include <string>
#include <vector>

class LogoScreens : public OGUI::Window, public OGUI::Listener {
public:
    static constexpr const char* kLogoMap = "ostrellogo";

    LogoScreens();
    // The logo drawn from another image map, for tests.
    explicit LogoScreens(const std::string& logoMap);
    ~LogoScreens() override;

    // Ends the sequence and hands over to the main menu; the window hides itself.
    void finish();

    void update() override;
    void draw() override;
    void mouseUp(int x, int y, int button) override;
    void onShow() override;
    void onHide() override;
    // Every point while the window is up, its own show transition included, so no
    // click made as the logo appears is lost.
    bool containsPoint(int px, int py) const override;
    bool containsRelativePoint(double rx, double ry) const override;

    int getLogoCount() const { return static_cast<int>(logos_.size()); }
    const LogoItem& getLogo(int index) const { return logos_.at(index); }
    int getCurrentIndex() const { return static_cast<int>(current_); }

private:
    LogoItem* currentLogo();
    void moveToNextLogo();

    std::vector<LogoItem> logos_;
    size_t current_ = 0;
    bool skipRequested_ = false;
};
