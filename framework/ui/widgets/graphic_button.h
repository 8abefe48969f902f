#pragma once
// A button drawn from one image-map cell per state, tinted per state, moved by an
// offset while pressed. It needs all four cells: with one missing it draws only its
// children.
#include "framework/ui/widgets/button.h"

#include <string>

class ImageCell;
class ImageMap;

namespace OGUI {

class GraphicButton : public Button {
public:
    GraphicButton();
    ~GraphicButton() override;

    void update() override;
    void draw() override;

    // A name that is not registered leaves that cell null.
    void setImages(const std::string& up, const std::string& down, const std::string& highlight,
                   const std::string& disabled);
    void setPressedOffset(int dx, int dy);
    // The highlighted state always draws white.
    void setUpColour(double r, double g, double b, double a);
    void setDownColour(double r, double g, double b, double a);
    void setDisabledColour(double r, double g, double b, double a);
    // The state's cell made current and its map tinted in the state's colour; null
    // while a cell is missing or the state is not one of the four.
    ImageMap* getStateImage();

protected:
    struct Tint {
        double r = 1, g = 1, b = 1, a = 1;
    };

    const ImageCell* upCell_ = nullptr;
    const ImageCell* downCell_ = nullptr;
    const ImageCell* highlightCell_ = nullptr;
    const ImageCell* disabledCell_ = nullptr;
    int pressedOffsetX_ = 0;
    int pressedOffsetY_ = 0;
    Tint upColour_, downColour_, highlightColour_, disabledColour_;
};

} // namespace OGUI
