#pragma once
// The growth display at the top left of the play screen. In a level won by size it
// shows the goo's length in real units over a bar that fills toward the victory size;
// in a level won by eating special things it shows how many were eaten over how many
// there are. The play screen sets the goals on every level load, feeds it every step
// and asks it whether the size goal is reached.
#include "framework/ui/widgets/graphic.h"

#include <memory>
#include <string>

namespace OGUI {
class GraphicProgressBar;
class Label;
} // namespace OGUI

class LevelStatus : public OGUI::Graphic {
public:
    LevelStatus();
    ~LevelStatus() override;

    // No goals, nothing grown, the bar empty at once.
    void reset();
    // The factor from the square root of an area to metres; set before the size goal.
    void setUnitMultiplier(double multiplier);
    void setVictorySize(bool has, double size);
    void setSpecials(bool has, int total);
    void setGrowth(double area);
    // Shown clamped to 0 .. the total.
    void setSpecialsEaten(int count);
    // True once the size shown reads as the target, or the area is at least the
    // victory size; the bar is then told to fill. False without a size goal.
    bool isVictorySizeReached();

    // The texts as shown, for the play screen's tests and the victory checks.
    const std::string& getSizeText() const { return currentText_; }
    const std::string& getTargetText() const { return targetText_; }
    int getSpecialsShown() const { return specialsShown_; }
    OGUI::GraphicProgressBar& growthBar() const { return *growthBar_; }
    OGUI::Label& sizeLabel() const { return *sizeLabel_; }
    OGUI::Label& countLabel() const { return *countLabel_; }
    OGUI::Label& totalLabel() const { return *totalLabel_; }
    OGUI::Window& specialBox() const { return *specialBox_; }

    // Drawn as any graphic; without its picture the texts and the bar still show.
    void draw() override;

private:
    void buildSizeChildren();
    void buildSpecialChildren();
    void showPicture(const char* cellName);
    std::string formatLength(double area) const;

    // Declared before the labels they hold, so they are deleted after them.
    std::unique_ptr<OGUI::Window> sizeBox_;
    std::unique_ptr<OGUI::Label> sizeLabel_;
    std::unique_ptr<OGUI::GraphicProgressBar> growthBar_;
    std::unique_ptr<OGUI::Window> specialBox_;
    std::unique_ptr<OGUI::Label> countLabel_;
    std::unique_ptr<OGUI::Label> totalLabel_;

    bool hasVictorySize_ = false;
    double victorySize_ = 0;
    bool hasSpecials_ = false;
    int specialsTotal_ = 0;
    int specialsShown_ = 0;
    double unitMultiplier_ = 0;
    double area_ = 0;
    std::string currentText_;
    std::string targetText_;
};
