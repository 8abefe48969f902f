#pragma once
// The framed tip a level may show over the play screen before play begins: a text,
// optionally beside a picture, and a Continue button. The level waits while it is up;
// Continue, or a fresh press of A on a game controller, closes it and lets the level
// start. The play screen makes one, hidden and staying on top, as its own child.
#include "framework/ui/listener.h"
#include "framework/ui/widgets/fancy_window.h"

#include <functional>
#include <memory>
#include <string>

namespace OGUI {
class Graphic;
class TextBox;
class TextButton;
} // namespace OGUI

class TipWindow : public OGUI::FancyWindow, public OGUI::Listener {
public:
    static constexpr double kCloseSeconds = 0.3;

    TipWindow();
    ~TipWindow() override;

    // Kept, not shown.
    void setTitle(const std::string& title) { tipTitle_ = title; }
    const std::string& getTipTitle() const { return tipTitle_; }
    // Both take effect the next time the window gains the focus.
    void setText(const std::string& text) { text_ = text; }
    // The name of the image map shown beside the text; empty for none.
    void setImage(const std::string& imageMapName) { image_ = imageMapName; }
    // The play screen's part of closing the tip: it takes the focus back and stops
    // waiting for the tip.
    void setOnDismissed(std::function<void()> onDismissed) { onDismissed_ = std::move(onDismissed); }

    // Closes the tip and lets the level run.
    virtual void dismiss();

    void update() override;
    void draw() override;
    void onFocusGained() override;
    void buttonClicked(OGUI::Window* sender) override;

    OGUI::TextButton& continueButton() const { return *continueButton_; }
    OGUI::TextBox& textBox() const { return *textBox_; }
    OGUI::Graphic& picture() const { return *picture_; }

private:
    void showPicture();
    void fitToContent();

    std::unique_ptr<OGUI::TextButton> continueButton_;
    std::unique_ptr<OGUI::TextBox> textBox_;
    std::unique_ptr<OGUI::Graphic> picture_;
    std::function<void()> onDismissed_;
    std::string tipTitle_;
    std::string text_;
    std::string image_;
};
