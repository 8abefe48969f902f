#pragma once
// The clock at the top right of the play screen: the time left in a level with a time
// limit, in minutes and whole seconds. Levels without a limit keep it invisible.
#include "framework/ui/widgets/graphic.h"

#include <memory>
#include <string>

namespace OGUI {
class Label;
} // namespace OGUI

class TimerDisplay : public OGUI::Graphic {
public:
    TimerDisplay();
    ~TimerDisplay() override;

    // Whole seconds, truncated: 59.9 shows 0:59; 0 or less shows 0:00.
    void setTime(double seconds);
    double getTime() const { return seconds_; }
    // Off: fully transparent with the time hidden.
    void setShown(bool on);

    OGUI::Label& timeLabel() const { return *timeLabel_; }

    // Without its picture the time still shows.
    void draw() override;

private:
    std::unique_ptr<OGUI::Window> timeBox_;
    std::unique_ptr<OGUI::Label> timeLabel_;
    double seconds_ = 0;
};
