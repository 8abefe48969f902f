#pragma once
// Temporary stand-in: the framed notice that holds the place of a screen still to be
// built. It carries the screen's name, so every way the menus open it works, tells
// the player the screen is not ready yet and has one button that leads back to the
// screen it was opened from. Each real screen replaces its stand-in.
#include "framework/ui/listener.h"
#include "framework/ui/widgets/fancy_window.h"

#include <memory>
#include <string>

namespace OGUI {
class TextBox;
class TextButton;
} // namespace OGUI

class PlaceholderScreen : public OGUI::FancyWindow, public OGUI::Listener {
public:
    static constexpr int kWidth = 520;
    static constexpr int kHeight = 280;

    // name: the screen's name; titleKey: the string-table key of its title;
    // returnTo: the screen Back leads to until setReturnTo says otherwise.
    PlaceholderScreen(const std::string& name, const std::string& titleKey, std::string returnTo);
    ~PlaceholderScreen() override;

    void setReturnTo(std::string screenName) { returnTo_ = std::move(screenName); }
    const std::string& getReturnTo() const { return returnTo_; }
    OGUI::TextButton* getBackButton() const { return back_.get(); }
    std::string getMessage() const;

    // Leaves for the screen it returns to, which gets the keyboard back. When that
    // screen is missing the notice stays up rather than leave the player nowhere.
    virtual void goBack();

    void update() override;
    void draw() override;
    void buttonClicked(OGUI::Window* sender) override;

protected:
    // Gives up the keyboard and fades out.
    void leave();
    // The screen takes the keyboard back; one that is hidden comes up in front.
    static void comeBackTo(OGUI::Window& screen);

private:
    std::unique_ptr<OGUI::TextBox> message_;
    std::unique_ptr<OGUI::TextButton> back_;
    std::string returnTo_;
};
