#pragma once
// The word "Loading" drawn above the loading bar while the art loads at start-up,
// with a font of its own, since the game's fonts and windows do not exist yet.
#include <memory>
#include <string>

class Font;

class LoadingText {
public:
    static LoadingText* instance();
    static void destroy();

    void draw(float r, float g, float b);

    ~LoadingText();

private:
    LoadingText();

    std::string text_ = "Loading";
    std::unique_ptr<Font> font_;
};
