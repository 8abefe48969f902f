#pragma once
// One block of text laid out in a box and drawn with a font, an alignment and a
// colour. The layout is measured again at the next draw after the text, the font or an
// alignment changed.
#include <string>

class Font;

class TextLine {
public:
    // Across, as the text lines up in its box.
    enum Horizontal : int { Left = 0, Centre = 1, Right = 2, Justified = 3 };
    // Down, where the measured text sits in the box's height.
    enum Vertical : int { Top = 0, Middle = 1, Bottom = 2 };

    void setText(const std::string& text);
    // Not owned; without a font nothing is drawn.
    void setFont(Font* font);
    void setHorizontalAlignment(int code);
    void setVerticalAlignment(int code);
    void setWidth(int width) { width_ = width; }
    void setHeight(int height) { height_ = height; }
    void setColour(float r, float g, float b, float a);
    // Multiplies the colour's alpha.
    void setAlpha(float alpha) { alphaMultiplier_ = alpha; }

    const std::string& getText() const { return text_; }
    // The height the text took at the last draw; 0 before the first.
    int getTextHeight() const { return textHeight_; }
    // Drawn lines lie this much further apart than the font's own line height.
    static constexpr int kLineGap = 2;

    void draw(int x, int y);

private:
    // The font's paragraph code for the alignment across.
    int paragraphMode() const;
    float lineHeight() const;
    void layOut();

    int verticalOffset_ = 0;
    std::string text_;
    Font* font_ = nullptr;
    int horizontal_ = Left;
    int vertical_ = Top;
    float colour_[4] = {0, 0, 0, 1};
    float alphaMultiplier_ = 1;
    int width_ = -1;
    int height_ = -1;
    int textHeight_ = 0;
    bool layoutNeeded_ = true;
};
