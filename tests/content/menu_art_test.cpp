// The menus' art: the cells the menus look up, the full-screen pictures shipped in
// chunks as the game's chunked-picture reader expects them, the level map's buttons
// each in its own area, and the lettering centred where it is asked to be.
#include "content/tool/asset_writer.h"
#include "content/tool/catalogue.h"
#include "content/tool/lettering.h"
#include "content/tool/level_map.h"
#include "tests/content/written_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

using namespace art;

namespace {

namespace fs = std::filesystem;

// Both lookups are strict: at() throws when the attribute is absent and stoi throws when the text
// does not begin with a number. A malformed element therefore fails the running test instead of
// passing as 0.
int number(const xmlscan::Element& e, const char* attribute)
{
    return std::stoi(e.attributes.at(attribute));
}

// One chunk as the list places it. The width and height are taken straight from srcX2 and srcY2,
// which equal the size only because readChunks expects srcX1 and srcY1 to be 0; x and y are the
// chunk's corner within the whole picture.
struct ListedChunk {
    std::string file;
    int width = 0, height = 0, x = 0, y = 0;
};

// The chunk list as the game's reader takes it: each file's chunks, with the rule
// that chunk j of a file is cell j of that file's picture.
std::vector<ListedChunk> readChunks(const xmlscan::Document& doc)
{
    std::vector<ListedChunk> chunks;
    for (const xmlscan::Element* file : doc.children(0, "file")) {
        // A document's children are asked for by the parent's index, so the element pointer has to
        // be turned back into its position first. The 0 in the outer loop is the root element.
        const std::vector<const xmlscan::Element*> inside = doc.children(written::indexOf(doc, file), "chunk");
        // A wrong count is reported but the chunks are still gathered; the ASSERT forms return
        // without a value, so they cannot be used in a function that returns the list.
        EXPECT_EQ(inside.size(), 1u) << file->attributes.at("name") << " holds one chunk";
        for (const xmlscan::Element* c : inside) {
            EXPECT_EQ(number(*c, "srcX1"), 0);
            EXPECT_EQ(number(*c, "srcY1"), 0);
            chunks.push_back({file->attributes.at("name"), number(*c, "srcX2"), number(*c, "srcY2"), number(*c, "dstX"),
                              number(*c, "dstY")});
        }
    }
    return chunks;
}

struct Size {
    int width = 0, height = 0;
};

// Only the picture's header is read, not its pixels. A missing or unreadable file comes back as 0
// by 0, which no listed chunk with a real size can match, so the callers need no separate check
// that the file exists.
Size jpegSize(const fs::path& path)
{
    Size size;
    int channels = 0;
    if (!stbi_info(path.c_str(), &size.width, &size.height, &channels))
        return {};
    return size;
}

} // namespace

TEST(MenuArt, EveryCellTheMenusLookUpIsAlwaysLoadedAtItsSize)
{
    struct Case {
        const char* cell;
        int width, height;
    };
    // The sizes the menus are laid out for: the level buttons and their glow are
    // drawn stretched round a middle, the rest at their own size.
    const Case cases[] = {
        {"gwmainbuttonplay", 300, 110},
        {"exitgamebutton", 64, 64},
        {"changeplayericon", 64, 64},
        {"gwguiibuttonglow", 80, 80},
        {"gwguibuttonlevelscreenipad", 50, 50},
        {"mainmenusmall", 120, 48},
        {"medalgold", 56, 56},
        {"medalsilver", 56, 56},
        {"medalbronze", 56, 56},
        {"medalgoldsmall", 28, 28},
        {"medalsilversmall", 28, 28},
        {"medalbronzesmall", 28, 28},
    };
    const std::vector<PictureDef> pictures = pictureCatalogue();
    for (const Case& c : cases) {
        // Both pointers lead into the pictures vector, which must stay unchanged while they are
        // used. They are set together, so a found cell always has its holder, and as the search
        // does not stop at a match, the last cell of that name is the one checked.
        const PictureDef* holder = nullptr;
        const CellDef* found = nullptr;
        for (const PictureDef& picture : pictures)
            for (const CellDef& cell : picture.cells)
                if (cell.name == c.cell)
                    holder = &picture, found = &cell;
        // This has to be an ASSERT, since the lines below dereference both pointers.
        ASSERT_NE(found, nullptr) << c.cell;
        EXPECT_TRUE(holder->alwaysNeeded) << c.cell << " is looked up before any map is loaded for it";
        // x2 and y2 lie one past the last pixel, so a cell from 0 to 64 is 64 wide with nothing to
        // add.
        EXPECT_EQ(found->x2 - found->x1, c.width) << c.cell;
        EXPECT_EQ(found->y2 - found->y1, c.height) << c.cell;
    }
    const auto logo = std::find_if(pictures.begin(), pictures.end(), [](auto& p) { return p.name == "ostrellogo"; });
    ASSERT_NE(logo, pictures.end());
    EXPECT_FALSE(logo->alwaysNeeded) << "the logo screens load the logo and let it go";
    EXPECT_FALSE(logo->cells.empty());
}

TEST(MenuArt, ChunksTileAPictureOfAnySize)
{
    struct Case {
        int width, height, size;
        std::size_t count;
    };
    // A width of 1366 takes three columns of at most 512 and a height of 768 takes two rows,
    // giving 6 chunks. One pixel over, as in 513, costs a second chunk, while an empty picture or
    // a chunk size of 0 gives none.
    const Case cases[] = {{1366, 768, 512, 6}, {512, 512, 512, 1}, {513, 1, 512, 2}, {0, 768, 512, 0}, {10, 10, 0, 0}};
    for (const Case& c : cases) {
        const std::vector<Chunk> chunks = chunksOf(c.width, c.height, c.size);
        EXPECT_EQ(chunks.size(), c.count) << c.width << " x " << c.height;
        long long area = 0;
        for (const Chunk& k : chunks) {
            EXPECT_TRUE(k.x1 < k.x2 && k.y1 < k.y2 && k.x2 <= c.width && k.y2 <= c.height);
            EXPECT_LE(k.x2 - k.x1, c.size);
            area += static_cast<long long>(k.x2 - k.x1) * (k.y2 - k.y1);
        }
        // A chunk size of 0 yields no chunks, so the area stays 0 and could not equal the 100
        // pixels of the 10 x 10 case. The case with zero width is still compared, as 0 with 0.
        if (c.size > 0) {
            EXPECT_EQ(area, static_cast<long long>(c.width) * c.height) << "no gap and no overlap";
        }
    }
}

// The menus open "<name>.png.xml" in the graphics folder. Each chunk's picture must be
// found in the art set's folder: a copy in the graphics folder itself would be found
// first and show the same picture in both sets.
TEST(MenuArt, ScreenPicturesAreWrittenAsTheChunkedPictureReaderReadsThem)
{
    const Catalogue content = contentCatalogue();
    // Everything below reads what this call writes, so the test stops here if writing fails.
    ASSERT_TRUE(writeContent(written::freshAssets().string(), content).ok);
    const fs::path graphics = written::freshAssets() / "graphics";
    // Declared outside the loop so that a chunk name used by both pictures is caught too: their
    // files share the same set folders, where one would overwrite the other.
    std::set<std::string> listed;
    for (const char* file : {"mainpage1366.png.xml", "levelscreen1366.png.xml"}) {
        const xmlscan::Document doc = written::readGraphics(file);
        ASSERT_TRUE(doc.wellFormed()) << file;
        // Element 0 is the root; it may be read only because the document was asserted to be well
        // formed first.
        EXPECT_EQ(number(doc.elements[0], "width"), 1366) << file;
        EXPECT_EQ(number(doc.elements[0], "height"), 768) << file;
        long long area = 0;
        for (const ListedChunk& chunk : readChunks(doc)) {
            EXPECT_TRUE(listed.insert(chunk.file).second) << chunk.file << " is listed twice";
            EXPECT_TRUE(chunk.x >= 0 && chunk.y >= 0 && chunk.x + chunk.width <= 1366 && chunk.y + chunk.height <= 768)
                << chunk.file;
            area += static_cast<long long>(chunk.width) * chunk.height;
            EXPECT_FALSE(fs::exists(graphics / (chunk.file + ".jpg"))) << chunk.file;
            EXPECT_FALSE(fs::exists(graphics / (chunk.file + ".png"))) << chunk.file;
            for (const char* set : {"newgraphics", "oldgraphics"}) {
                // The size listed in the XML is held against the actual file in each set, so one
                // list has to be true of both sets' pictures.
                const Size size = jpegSize(graphics / set / (chunk.file + ".jpg"));
                EXPECT_EQ(size.width, chunk.width) << set << "/" << chunk.file;
                EXPECT_EQ(size.height, chunk.height) << set << "/" << chunk.file;
            }
        }
        // 1366 x 768 is 1049088 pixels. The sum is compared after each chunk has been checked to
        // lie within the picture.
        EXPECT_EQ(area, 1366LL * 768) << file << " covers its whole picture once";
    }
}

TEST(MenuArt, EveryLevelButtonSitsWhollyInsideItsOwnArea)
{
    constexpr float socket = 30; // the ring a button sits in
    const std::vector<levelmap::Spot>& spots = levelmap::spots();
    // Besides fixing the number of levels, this guarantees that front() and back() at the end have
    // something to return.
    ASSERT_EQ(spots.size(), 60u);
    const levelmap::ZoneField field;
    const std::vector<Vec2> path = levelmap::trail();
    std::set<std::string> names;
    for (const levelmap::Spot& spot : spots) {
        EXPECT_TRUE(names.insert(spot.level).second) << spot.level;
        // The whole ring must fit in a window 1024 wide, so a button's centre may lie from 30 to
        // 994 to the right of buttonsLeft.
        EXPECT_TRUE(spot.at.x - socket >= levelmap::buttonsLeft && spot.at.x + socket <= levelmap::buttonsLeft + 1024)
            << spot.level << " lies on the part of the map every screen shows";
        const levelmap::ZoneField::Place place = field.placeOf(spot.at);
        EXPECT_EQ(place.zone, spot.zone) << spot.level;
        // The limit is 30 * 0.5 = 15, and a depth of exactly 15 fails.
        EXPECT_GT(place.depth, socket * 0.5f) << spot.level << " sits too near its area's edge";
        // Starting from a huge distance makes an empty trail fail the check below. Distances are
        // taken to the trail's points and not to the lines between them, so the trail needs a
        // point within 0.5 of every button.
        float nearest = 1e9f;
        for (Vec2 p : path)
            nearest = std::min(nearest, length(p - spot.at));
        EXPECT_LT(nearest, 0.5f) << "the path passes through " << spot.level;
    }
    // The first and last entries pin the order of the list, which the loop above does not look at.
    EXPECT_EQ(std::string(spots.front().level), "soil");
    EXPECT_EQ(std::string(spots.back().level), "end");
}

TEST(MenuArt, LetteringIsCentredOnItsPointAndAsWideAsItsInk)
{
    for (const char* text : {"PLAY", "MENU", "GLOMWORLD", "LUMDROP"}) {
        for (float height : {14.0f, 72.0f}) {
            const lettering::Setting setting{height, 0.27f, 0.08f};
            // The box is measured from the finished outlines, so its middle shows where the word
            // really landed and its width can be held against what inkWidth reports for the same
            // setting.
            const Box box = bounds(lettering::word(text, {300, 100}, setting));
            // The tolerance grows with the lettering: 0.14 at height 14 and 0.72 at height 72.
            EXPECT_NEAR((box.x1 + box.x2) / 2, 300, 0.01f * height) << text;
            EXPECT_NEAR((box.y1 + box.y2) / 2, 100, 0.01f * height) << text;
            EXPECT_NEAR(box.width(), lettering::inkWidth(text, setting), 0.01f * height) << text;
        }
    }
    // Lower-case letters and the exclamation mark have no strokes, and asking for them gives an
    // empty result instead of an error.
    EXPECT_TRUE(lettering::strokes("abc!", {0, 0}, {}).empty()) << "what the lettering lacks draws nothing";
}
