#pragma once
// A value from 0 to 1 whose shown value glides toward the target, faster the farther
// it is, never passing it; and the picture bar that draws it: a background bar over
// the whole width and a filled bar over the shown fraction, each from a left end,
// a repeated middle and a right end.
#include "framework/ui/window.h"

#include <string>

class ImageCell;

namespace OGUI {

class ProgressBar : public Window {
public:
    ProgressBar();
    ~ProgressBar() override;

    // Clamped to 0 .. 1; the shown value follows in update.
    void setValue(double v);
    // Target and shown value at once.
    void setValueImmediately(double v);
    double getValue() const { return target_; }
    double getShownValue() const { return shown_; }
    // The width the shown value fills, in pixels.
    int filledWidth() const;

    void update() override;

protected:
    double target_ = 0;
    double shown_ = 0;
};

class GraphicProgressBar : public ProgressBar {
public:
    GraphicProgressBar();
    ~GraphicProgressBar() override;

    // A fill name that is not registered leaves that cell null; an empty back name
    // keeps the back cell it had. A bar missing any of its three cells is not drawn.
    virtual void setImages(const std::string& fillLeft, const std::string& fillMiddle, const std::string& fillRight,
                           const std::string& backLeft, const std::string& backMiddle, const std::string& backRight);

    // The back bar, then the filled part; children are not drawn.
    void draw() override;

protected:
    // One bar from x1 to x2 with its top at y. Narrower than its two ends, it shows
    // the inner parts of both ends meeting in the middle.
    void drawBar(int x1, int x2, int y, const ImageCell* left, const ImageCell* middle, const ImageCell* right);

    const ImageCell* fillLeft_ = nullptr;
    const ImageCell* fillMiddle_ = nullptr;
    const ImageCell* fillRight_ = nullptr;
    const ImageCell* backLeft_ = nullptr;
    const ImageCell* backMiddle_ = nullptr;
    const ImageCell* backRight_ = nullptr;
};

} // namespace OGUI
