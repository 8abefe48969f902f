#pragma once
// The group box drawn with a picture frame cut in nine parts: four corners, four
// tiled edges and a middle that is either flat or tiled.
#include "framework/ui/widgets/group_box.h"

class ImageCell;

namespace OGUI {

class GraphicGroupBox : public GroupBox {
public:
    // Style 0 is the plain frame with a flat middle; any other style the framed art
    // with a tiled middle.
    explicit GraphicGroupBox(int style);
    ~GraphicGroupBox() override;

    void draw() override;

    int getStyle() const { return style_; }
    int getInset() const { return inset_; }

private:
    struct Rect {
        int left, top, right, bottom;
    };

    void drawMiddle(const Rect& box, float alpha);
    void drawTopEdge(const Rect& box, float alpha);
    void drawRightEdge(const Rect& box, float alpha);
    void drawBottomEdge(const Rect& box, float alpha);
    void drawLeftEdge(const Rect& box, float alpha);

    int style_;
    const ImageCell* topLeftCell_;
    const ImageCell* topRightCell_;
    const ImageCell* bottomRightCell_;
    const ImageCell* bottomLeftCell_;
    const ImageCell* topCell_;
    const ImageCell* rightCell_;
    const ImageCell* bottomCell_;
    const ImageCell* leftCell_;
    const ImageCell* fillCell_;
    int inset_;
};

} // namespace OGUI
