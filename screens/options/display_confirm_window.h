#pragma once
// The notice that display changes wait for a restart. Its ok leaves the options hub
// the way the hub's own Back does.
#include "framework/ui/listener.h"
#include "framework/ui/widgets/fancy_window.h"

#include <memory>

namespace OGUI {
class TextBox;
class TextButton;
} // namespace OGUI

class DisplayConfirmWindow : public OGUI::FancyWindow, public OGUI::Listener {
public:
    static constexpr int kWidth = 250;
    static constexpr int kHeight = 150;

    DisplayConfirmWindow();
    ~DisplayConfirmWindow() override;

    OGUI::TextButton* getOkButton() const { return ok_.get(); }
    OGUI::TextButton* getBackButton() const { return ok_.get(); }
    std::string getText() const;
    void goBack();

    void buttonClicked(OGUI::Window* sender) override;
    void draw() override;

private:
    std::unique_ptr<OGUI::TextButton> ok_;
    std::unique_ptr<OGUI::TextBox> message_;
};
