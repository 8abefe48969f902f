#pragma once
// A flat button: a filled rectangle with a two-pixel border and a caption, coloured
// per state, that can size itself to its caption.
#include "framework/ui/widgets/button.h"

#include <string>

namespace OGUI {

class MenuButton : public Button {
public:
    MenuButton();
    ~MenuButton() override;

    void draw() override;

    // With auto size, the button then fits the caption in the window font.
    void setText(const std::string& text);
    std::string getText() const { return text_; }
    void setAutoSize(bool v) { autoSize_ = v; }
    void setLeftAligned(bool v) { leftAligned_ = v; }

    // The disabled state's colours are fixed.
    void setUpFillColour(float r, float g, float b, float a);
    void setUpBorderColour(float r, float g, float b, float a);
    void setUpTextColour(float r, float g, float b, float a);
    void setDownFillColour(float r, float g, float b, float a);
    void setDownBorderColour(float r, float g, float b, float a);
    void setDownTextColour(float r, float g, float b, float a);
    void setOverFillColour(float r, float g, float b, float a);
    void setOverBorderColour(float r, float g, float b, float a);
    void setOverTextColour(float r, float g, float b, float a);

    // Where the caption starts from the left edge when left aligned.
    static constexpr int LeftInset = 10;

protected:
    struct Rgba {
        float r, g, b, a;
    };
    struct Look {
        Rgba fill, border, text;
    };

    // The look of the current state; all clear for a state outside the four.
    Look currentLook() const;

    std::string text_;
    bool autoSize_ = true;
    bool leftAligned_ = true;
    Look looks_[4] = {
        {{1, 1, 1, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}},
        {{0, 0, 0.3f, 1}, {0, 0, 0.3f, 1}, {1, 1, 1, 1}},
        {{0, 0, 0.3f, 1}, {0, 0, 0.3f, 1}, {1, 1, 1, 1}},
        {{1, 1, 1, 1}, {1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}},
    };
};

} // namespace OGUI
