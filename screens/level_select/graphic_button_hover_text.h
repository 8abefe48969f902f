#pragma once
// A picture button that, while pressed or highlighted, names itself in a line of
// text just above it.
#include "framework/ui/widgets/graphic_button.h"

#include <string>

class GraphicButtonHoverText : public OGUI::GraphicButton {
public:
    GraphicButtonHoverText();
    ~GraphicButtonHoverText() override;

    void draw() override;

    // Empty shows nothing.
    void setHoverText(const std::string& text);
    const std::string& getHoverText() const { return hoverText_; }

private:
    std::string hoverText_;
};
