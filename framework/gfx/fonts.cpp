/*
 * Builds the table of shared fonts once and hands out plain pointers that stay owned by the table.
 */
#include "framework/gfx/fonts.h"

#include "backend/kptk.h"
#include "framework/data/paths.h"
#include "framework/gfx/font.h"

namespace {

std::unique_ptr<Font> blackFont(const char* file, int pixelHeight)
{
    auto font = std::make_unique<Font>();
    // Loading comes first, since height and colour are ignored while the font has no text object.
    font->load(Paths::instance()->fontsFolder() + file, 0);
    font->setPixelHeight(pixelHeight);
    font->setColour(0, 0, 0, 1);
    return font;
}

} // namespace

Fonts::Fonts()
{
    entries_[2] = add(blackFont("ar.mf", 20));
    entries_[3] = add(blackFont("ar.mf", 14));
    entries_[4] = add(blackFont("ar.mf", 11));
    entries_[6] = add(blackFont("ar.mf", 8));
    // Entries 1 and 9 share entry 3's font, so a colour set through one shows in all three; entry
    // 3 must be filled before them.
    entries_[1] = entries_[3];
    entries_[7] = add(std::unique_ptr<Font>(createBigFont()));
    entries_[8] = add(blackFont("ar.mf", 26));
    entries_[10] = add(blackFont("of.mf", 26));
    entries_[9] = entries_[3];
}

Fonts::~Fonts() = default;

Font* Fonts::add(std::unique_ptr<Font> font)
{
    owned_.push_back(std::move(font));
    return owned_.back().get();
}

Font* Fonts::get(int index)
{
    // Checked before instance(), so a bad index does not build the table.
    if (index < 0 || index >= kCount) {
        KPTK::logText("Fonts: no font %d\n", index);
        return nullptr;
    }
    return instance()->entries_[index];
}

Font* Fonts::createBigFont()
{
    return blackFont("sf.mf", 30).release();
}
