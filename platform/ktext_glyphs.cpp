/*
 * Renders a font's Latin-1 glyphs at one size and packs their coverage onto square pages.
 * rasteriseGlyphs stores each glyph's metrics in the set and copies its coverage into a Bitmap,
 * because FreeType reuses one slot for every load. Once all bitmaps are known, they are sorted and
 * the page size is chosen; ShelfPacker then writes pixels and page positions into the same set. A
 * glyph without coverage keeps page -1 but still has its advance.
 */
#include "platform/ktext_glyphs.h"

#include "platform/ktext_log.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFirstByte = 32;
constexpr int kMinPageSize = 128;
constexpr int kMaxPageSize = 1024;

// A glyph's coverage before it has a place on a page.
struct Bitmap {
    int byte = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

const uint8_t* rowOf(const FT_Bitmap& bitmap, unsigned row)
{
    // A negative pitch means the rows are stored bottom up.
    if (bitmap.pitch >= 0)
        return bitmap.buffer + static_cast<size_t>(row) * bitmap.pitch;
    // With 10 rows, row 0 is the tenth one stored.
    return bitmap.buffer + static_cast<size_t>(bitmap.rows - 1 - row) * static_cast<size_t>(-bitmap.pitch);
}

// Grey and one-bit bitmaps become 0..255 coverage; colour bitmaps show nothing.
Bitmap coverageOf(const FT_Bitmap& bitmap, int byte)
{
    Bitmap out;
    out.byte = byte;
    const bool grey = bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
    const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
    if ((!grey && !mono) || !bitmap.buffer || bitmap.width == 0 || bitmap.rows == 0)
        return out;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.coverage.resize(static_cast<size_t>(out.width) * out.height);
    // At least 1, so the division below is defined. With 17 grey levels a value of 8 becomes 8 *
    // 255 / 16 = 127; with 256 levels it stays as it is.
    const int levels = std::max(2, static_cast<int>(bitmap.num_grays)) - 1;
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        const uint8_t* row = rowOf(bitmap, y);
        for (unsigned x = 0; x < bitmap.width; ++x) {
            // One-bit rows keep the leftmost pixel in the highest bit: x = 10 is bit 5 of byte 1.
            int value = mono ? ((row[x / 8] >> (7 - x % 8)) & 1) * 255 : row[x] * 255 / levels;
            out.coverage[static_cast<size_t>(y) * out.width + x] = static_cast<uint8_t>(std::min(value, 255));
        }
    }
    return out;
}

int cellWidth(const Bitmap& b)
{
    return b.width + 2 * kGlyphPadding;
}
int cellHeight(const Bitmap& b)
{
    return b.height + 2 * kGlyphPadding;
}

// The smallest page (a power of two) that holds every glyph with room to spare for the
// shelves' waste; the largest size when they need several pages.
int choosePageSize(const std::vector<Bitmap>& bitmaps)
{
    long area = 0;
    int widest = 0;
    for (const Bitmap& b : bitmaps) {
        area += static_cast<long>(cellWidth(b)) * cellHeight(b);
        widest = std::max({widest, cellWidth(b), cellHeight(b)});
    }
    int size = kMinPageSize;
    // Half the area again is allowed for waste: 12000 pixels of cells ask for 18000, more than 128
    // * 128 = 16384, so the page becomes 256. The longest cell side must fit too, as far as the
    // maximum size allows.
    while (size < kMaxPageSize && (size < widest || area * 3 / 2 > static_cast<long>(size) * size))
        size *= 2;
    return size;
}

// Rows of glyphs, tallest first, filled left to right; a new page when one is full.
class ShelfPacker {
public:
    explicit ShelfPacker(KTextGlyphSet& set, int pageSize) : set_(set), size_(pageSize) {}

    void place(const Bitmap& b)
    {
        const int w = cellWidth(b), h = cellHeight(b);
        // The glyph keeps page -1, so it has nothing to draw, but its advance still counts.
        if (w > size_ || h > size_) {
            ktextLog("Text engine: glyph %d is too large for a glyph page (%d x %d)\n", b.byte, b.width, b.height);
            return;
        }
        // Starts a new shelf below the tallest cell of the current one. The page check has to
        // follow, since moving down may pass the page's bottom.
        if (set_.pages.empty() || x_ + w > size_) {
            x_ = 0;
            y_ += shelf_;
            shelf_ = 0;
        }
        if (set_.pages.empty() || y_ + h > size_) {
            // Empty pixels are transparent but white like the glyphs, so linear filtering at an
            // edge changes only the alpha.
            set_.pages.push_back({size_, std::vector<uint32_t>(static_cast<size_t>(size_) * size_, 0x00FFFFFFu)});
            x_ = y_ = shelf_ = 0;
        }
        copyToPage(b, x_ + kGlyphPadding, y_ + kGlyphPadding);
        x_ += w;
        shelf_ = std::max(shelf_, h);
    }

private:
    void copyToPage(const Bitmap& b, int px, int py)
    {
        KTextGlyph& glyph = set_.glyphs[b.byte];
        glyph.page = static_cast<int>(set_.pages.size()) - 1;
        glyph.pageX = px;
        glyph.pageY = py;
        std::vector<uint32_t>& pixels = set_.pages.back().pixels;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) {
                const uint32_t alpha = b.coverage[static_cast<size_t>(y) * b.width + x];
                pixels[static_cast<size_t>(py + y) * size_ + px + x] = (alpha << 24) | 0x00FFFFFFu;
            }
    }

    KTextGlyphSet& set_;
    int size_;
    int x_ = 0, y_ = 0, shelf_ = 0;
};

int roundedPixels(FT_Pos value)
{
    // FreeType measures in 1/64 pixel, and adding 32 rounds to the nearest: 96 (1.5 pixels) gives
    // 128 >> 6 = 2.
    return static_cast<int>((value + 32) >> 6);
}

} // namespace

KTextGlyphSet rasteriseGlyphs(FT_FaceRec_* face, int pixelHeight)
{
    KTextGlyphSet set;
    set.pixelHeight = pixelHeight;
    if (!face || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelHeight)) != 0) {
        ktextLog("Text engine: the font cannot be set to %d pixels\n", pixelHeight);
        return set;
    }
    // Rounded up so that a partly covered pixel row counts: 600 / 64 = 9.4 becomes 10. FreeType's
    // descender is normally negative, hence the minus sign below.
    int ascent = static_cast<int>(std::ceil(face->size->metrics.ascender / 64.0));
    int descent = static_cast<int>(std::ceil(-face->size->metrics.descender / 64.0));

    std::vector<Bitmap> bitmaps;
    for (int byte = kFirstByte; byte < 256; ++byte) {
        const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(byte));
        // Index 0 means the font has no such character; skipping it leaves present false.
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
            continue;
        const FT_GlyphSlot slot = face->glyph;
        KTextGlyph& glyph = set.glyphs[byte];
        glyph.present = true;
        glyph.advance = std::max(0, roundedPixels(slot->advance.x));
        Bitmap bitmap = coverageOf(slot->bitmap, byte);
        if (bitmap.coverage.empty())
            continue;
        glyph.width = bitmap.width;
        glyph.height = bitmap.height;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        // A glyph may reach beyond the font's own metrics, so the line grows to hold it: a top of
        // 12 and a height of 15 need 3 pixels below the baseline.
        ascent = std::max(ascent, glyph.top);
        descent = std::max(descent, glyph.height - glyph.top);
        bitmaps.push_back(std::move(bitmap));
    }
    set.ascent = std::max(0, ascent);
    set.lineHeight = std::max(1, set.ascent + std::max(0, descent));

    // Similar heights share a shelf and waste less of it. The stable sort keeps equal heights in
    // byte order, so the layout is repeatable.
    std::stable_sort(bitmaps.begin(), bitmaps.end(),
                     [](const Bitmap& a, const Bitmap& b) { return a.height > b.height; });
    ShelfPacker packer(set, choosePageSize(bitmaps));
    for (const Bitmap& bitmap : bitmaps)
        packer.place(bitmap);
    return set;
}
