#pragma once
// A horizontal track drawn from three pictures with a draggable knob. Its value runs
// from 0 to 1; the owner hears of changes once per update through its listener. A
// press on the track brings the knob's centre to the pointer; dragging the knob far
// above or below the slider puts the value back where the drag began.
#include "framework/ui/listener.h"
#include "framework/ui/window.h"

#include <string>

class ImageCell;

namespace OGUI {

class GraphicButton;

class Slider : public Window, public Listener {
public:
    // Style 1 is the only look there is; every style draws it.
    explicit Slider(int style);
    ~Slider() override;

    double getValue() const { return value_; }
    // Clamped to 0 .. 1; the listener hears of it at the next update.
    void setValue(double v);
    // Not owned; null stops the reports.
    void setListener(Listener* listener) { valueListener_ = listener; }

    virtual void setLabels(const std::string& left, const std::string& right);
    // A disabled slider draws at half alpha and ignores input.
    virtual void disable();
    virtual void enable();
    bool isEnabled() const { return enabled_; }

    // How far the knob's left edge moves between the values 0 and 1; 0 or less when
    // the knob is as wide as the slider, and then the knob does not move.
    int getTravel() const;
    GraphicButton* getKnob() const { return knob_; }
    int getStyle() const { return style_; }
    static constexpr int LeftInset = 5;
    static constexpr int RightInset = -6;

    void update() override;
    void draw() override;
    void mouseDrag(int x, int y, int held, bool moved) override;

    // The knob's reports.
    void buttonPressed(Window* sender) override;
    void buttonDragged(int x, int y, Window* sender) override;

private:
    // The value a knob whose left edge is at x (in the slider) stands for; the
    // current value when the knob cannot move.
    double valueAtKnobX(double x) const;
    void drawTrack(int left, int right, int y, double alpha);
    void drawLabels(int left, int right, int y, double alpha);

    int style_;
    GraphicButton* knob_ = nullptr;
    const ImageCell* leftCell_ = nullptr;
    const ImageCell* middleCell_ = nullptr;
    const ImageCell* rightCell_ = nullptr;
    int grabOffsetX_ = 0;
    double valueAtPress_ = 0;
    double value_ = 0.5;
    double reportedValue_ = 0.5;
    bool enabled_ = true;
    std::string leftLabel_;
    std::string rightLabel_;
    Listener* valueListener_ = nullptr;
};

} // namespace OGUI
