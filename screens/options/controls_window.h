#pragma once
// The control method (steering, or click to go) and the mouse sensitivity, which only
// matters while steering. Both are stored when the page is confirmed; the hub writes
// the file when it is left. Switching click to go off on a tablet first asks whether
// the player really has a mouse.
#include "screens/options/options_page.h"

#include <memory>

namespace OGUI {
class CheckBox;
class GraphicGroupBox;
class Label;
class Slider;
class TextBox;
class TextButton;
} // namespace OGUI

// Asked over the controls page; it only records the first answer, the page reads it
// and closes the question.
class NotTabletConfirmWindow : public OGUI::FancyWindow, public OGUI::Listener {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 400;

    NotTabletConfirmWindow();
    ~NotTabletConfirmWindow() override;

    bool isTabletChosen() const { return tabletChosen_; }
    bool isMouseChosen() const { return mouseChosen_; }
    OGUI::TextButton* getTouchButton() const { return touch_.get(); }
    OGUI::TextButton* getMouseButton() const { return mouse_.get(); }

    void buttonClicked(OGUI::Window* sender) override;
    void onShow() override;
    void draw() override;

private:
    std::unique_ptr<OGUI::TextButton> touch_;
    std::unique_ptr<OGUI::TextButton> mouse_;
    std::unique_ptr<OGUI::TextBox> message_;
    bool tabletChosen_ = false;
    bool mouseChosen_ = false;
};

class ControlsWindow : public OptionsPage {
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 450;

    ControlsWindow();
    ~ControlsWindow() override;

    OGUI::TextButton* getOkButton() const { return ok_.get(); }
    OGUI::CheckBox* getClickToGoBox() const { return clickToGo_.get(); }
    OGUI::Slider* getSensitivitySlider() const { return sensitivity_.get(); }
    OGUI::Label* getSensitivityCaption() const { return caption_.get(); }
    NotTabletConfirmWindow* getQuestion() const { return question_.get(); }

    void update() override;
    void onShow() override;
    void buttonClicked(OGUI::Window* sender) override;

private:
    void takeAnswer();
    void followClickToGo();

    std::unique_ptr<OGUI::TextButton> ok_;
    std::unique_ptr<OGUI::CheckBox> clickToGo_;
    std::unique_ptr<OGUI::GraphicGroupBox> frame_;
    std::unique_ptr<OGUI::Slider> sensitivity_;
    std::unique_ptr<OGUI::Label> caption_;
    std::unique_ptr<NotTabletConfirmWindow> question_;
};
