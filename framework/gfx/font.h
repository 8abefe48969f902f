#pragma once
// The framework's text font: one engine text object with a letter spacing. Fonts are
// shared by many windows, so callers set the colour before each text they draw.
// Drawing happens in the window's current world transform; y is a line's top.
#include <memory>
#include <string>

class KTrueText;

class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // A missing font file still gives a text object, which draws nothing.
    void load(const std::string& path, float spacing);
    const std::string& getName() const { return name_; }
    // The engine text object; null until load.
    KTrueText* getTextObject() const { return text_.get(); }

    void setPixelHeight(int pixels);
    void setColour(double r, double g, double b, double a);
    // Rounded to whole pixels.
    void setLetterSpacing(float value);
    float getLetterSpacing() const { return static_cast<float>(letterSpacing_); }

    // At least 1, so that no caller divides by zero, even for a font whose file is missing.
    int getLineHeight() const;
    // 1 without a text object.
    int getTextWidth(const std::string& text) const;

    void drawText(const std::string& text, int x, int y);
    // Ends at x.
    void drawRight(const std::string& text, int x, int y);
    void drawCentred(const std::string& text, int x1, int x2, int y);
    // Alignment 0 left, 1 right, 2 centred, 3 to 5 justified with the last line as 0 to
    // 2; any other code aligns left. A negative line height means the font's own.
    void drawParagraph(const std::string& text, int x1, int x2, int y, int alignment, float spacing, float lineHeight);
    // What drawParagraph takes up below y; 1 without a text object.
    int getParagraphHeight(const std::string& text, int x1, int x2, int y, int alignment, float spacing,
                           float lineHeight) const;

private:
    std::string name_;
    std::unique_ptr<KTrueText> text_;
    int letterSpacing_ = 0;
};
