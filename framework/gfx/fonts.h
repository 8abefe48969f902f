#pragma once
// The game's table of fonts, built on first use (the first window's constructor) and
// destroyed by the application manager before the engine window, so the glyph pages
// go while the renderer still exists. Entries 0 and 5 are empty; entries 1, 3 and 9
// are one font.
#include "framework/core/singleton.h"

#include <array>
#include <memory>
#include <vector>

class Font;

class Fonts : public Singleton<Fonts> {
public:
    static constexpr int kCount = 11;

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The entry of the table (built if need be); null for 0, 5 and any index outside it.
    static Font* get(int index);
    // A new font from "sf.mf" at 30 pixels, black; the caller owns it.
    static Font* createBigFont();

private:
    Font* add(std::unique_ptr<Font> font);

    std::array<Font*, kCount> entries_{};
    std::vector<std::unique_ptr<Font>> owned_; // each distinct font once
};
