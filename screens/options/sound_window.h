#pragma once
// The two volume sliders. The music one is heard at once while it is dragged; the
// effects one takes effect when the page is confirmed. The options file is written by
// the hub when it is left, not here.
#include "screens/options/options_page.h"

#include <memory>

namespace OGUI {
class GraphicGroupBox;
class Label;
class Slider;
class TextButton;
} // namespace OGUI

class SoundWindow : public OptionsPage {
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 480;

    SoundWindow();
    ~SoundWindow() override;

    OGUI::TextButton* getOkButton() const { return ok_.get(); }
    OGUI::Slider* getEffectsSlider() const { return effects_.get(); }
    OGUI::Slider* getMusicSlider() const { return music_.get(); }

    void onShow() override;
    void buttonClicked(OGUI::Window* sender) override;
    void valueChanged(OGUI::Slider* slider) override;

private:
    std::unique_ptr<OGUI::TextButton> ok_;
    std::unique_ptr<OGUI::GraphicGroupBox> effectsFrame_;
    std::unique_ptr<OGUI::GraphicGroupBox> musicFrame_;
    std::unique_ptr<OGUI::Slider> effects_;
    std::unique_ptr<OGUI::Slider> music_;
    std::unique_ptr<OGUI::Label> effectsCaption_;
    std::unique_ptr<OGUI::Label> musicCaption_;
};
