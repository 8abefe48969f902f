#pragma once
// What the settings pages opened from the options hub share: they cover the whole
// screen in black while up (so the hub beneath stops drawing once a page has arrived),
// take every pointer position while they are up, and leave the same way, handing the
// keyboard back to the hub.
#include "framework/ui/listener.h"
#include "framework/ui/widgets/fancy_window.h"

#include <memory>
#include <string>

namespace OGUI {
class GraphicGroupBox;
class Label;
class Slider;
class TextButton;
} // namespace OGUI

class OptionsPage : public OGUI::FancyWindow, public OGUI::Listener {
public:
    static constexpr double kLeaveSeconds = 0.25;
    static constexpr double kLeaveAngle = 90;

    OptionsPage(const std::string& name, const std::string& title, int width, int height);
    ~OptionsPage() override;

    void onTransitionFinished(bool visibleAtEnd) override;
    void draw() override;

protected:
    // Slides away and gives the hub the keyboard back. When the hub is missing the
    // page stays up rather than leave the player on nothing.
    void leaveToOptions();
};

// The parts the pages are built from, placed in pixels.
namespace options_page {

// Centred at the bottom, 200 wide, text "ok", reporting to `listener`.
std::unique_ptr<OGUI::TextButton> okButton(int marginBottom, OGUI::Listener* listener);
// The panel a slider lies on, centred across.
std::unique_ptr<OGUI::GraphicGroupBox> sliderFrame(int marginTop);
std::unique_ptr<OGUI::Slider> slider(int marginTop, const std::string& leftLabel, const std::string& rightLabel);
// Black in the caption font, at `alpha`, centred across.
std::unique_ptr<OGUI::Label> caption(const std::string& text, int marginTop, double alpha);

} // namespace options_page
