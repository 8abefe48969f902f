#pragma once
// The ordinary push button: a caption on a picture of a left cap, a tiled middle and
// a right cap that stretches across the button's width. Style 0 is the dialog button,
// style 1 the small one of the main menu; the style fixes the height and the font.
#include "framework/ui/widgets/button.h"

#include <string>

class ImageCell;

namespace OGUI {

class TextButton : public Button {
public:
    enum Style : int { Normal = 0, Small = 1 };

    // Any style other than Small looks and sizes as Normal.
    explicit TextButton(int style);
    ~TextButton() override;

    void draw() override;
    // Ignores the value: the style fixes the height, through setSize as well.
    void setHeight(int v) override;

    // The size does not change.
    void setText(const std::string& text) { text_ = text; }
    std::string getText() const { return text_; }
    int getStyle() const { return style_; }

    static constexpr int NormalHeight = 100;
    static constexpr int SmallHeight = 36;

protected:
    struct Tint {
        double r, g, b, a;
    };
    struct StateLook {
        const ImageCell* left = nullptr;
        const ImageCell* middle = nullptr;
        const ImageCell* right = nullptr;
        Tint tint{1, 1, 1, 1};
    };

    bool isSmall() const { return style_ == Small; }
    void lookUpCells();
    void drawPicture(const StateLook& look, int left, int top, int right, int bottom);
    void drawCaption(int left, int top);

    int style_;
    std::string text_;
    StateLook looks_[4];
};

} // namespace OGUI
