#pragma once
// The framed panel every dialog is built on: a light fill inside a black and orange
// border with picture corners, and an optional capitalised title near the top. The
// menus also use bare ones (no fill, no title) to frame the playing area on screens
// larger than it; a frame that spans the screen keeps only the bands along its long
// sides. Children are drawn over the frame by the window tree.
#include "framework/ui/window.h"

#include <string>

class ImageCell;

namespace OGUI {

class FancyWindow : public Window {
public:
    // Style 1 is the large frame; other styles draw no frame. The title is kept as
    // given, not capitalised.
    FancyWindow(int style, bool showTitle, std::string title);
    ~FancyWindow() override;

    // Capitalised; an empty title hides it.
    void setTitle(const std::string& title);
    const std::string& getTitle() const { return title_; }
    bool isTitleShown() const { return showTitle_; }
    void setFillBackground(bool on) { fillBackground_ = on; }
    void setAlwaysFullFrame(bool on) { alwaysFullFrame_ = on; }
    // A border 14 pixels larger than the screen still counts as spanning it.
    void setOversized(bool on) { oversized_ = on; }

    // The frame, then the children.
    void draw() override;
    virtual void drawFrame();
    virtual void drawLargeFrame();

    static constexpr int Border = 7; // black and orange together
    static constexpr int BlackBand = 2;

protected:
    int style_;
    bool showTitle_;
    std::string title_;
    int titleY_ = 13;
    bool fillBackground_ = true;
    bool alwaysFullFrame_ = false;
    bool oversized_ = false;
    // Belongs to the image maps; null when the art lacks it.
    ImageCell* cornerCell_ = nullptr;

private:
    struct Rect {
        int l, t, r, b;
    };
    void drawBands(const Rect& s, bool tall, bool wide, int cw, int ch, double alpha) const;
    void drawCorners(const Rect& s, int cw, int ch, double alpha) const;
    void drawTitle(const Rect& s, double alpha) const;
};

} // namespace OGUI
