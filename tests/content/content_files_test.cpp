// What the tool writes: the files, their formats and sizes, and the image map list
// the game reads, checked from the written text itself.
#include "content/tool/asset_writer.h"
#include "content/tool/catalogue.h"
#include "content/tool/image_files.h"
#include "content/tool/imagemaps_xml.h"
#include "tests/content/xml_scan.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

using namespace art;
using xmlscan::ListedMap;

namespace {

namespace fs = std::filesystem;

struct Decoded {
    int width = 0, height = 0, channels = 0;
    std::vector<std::uint8_t> pixels;
};

// Decodes with stb_image from memory. The pixels are converted to the wanted number of channels,
// while the channels field still tells how many the file itself stores, which lets the tests check
// the stored format.
Decoded decode(const Bytes& bytes, int wantChannels)
{
    Decoded d;
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &d.width, &d.height,
                                          &d.channels, wantChannels);
    // stb_image returns null for data it cannot read, and the pixels then stay empty. Otherwise
    // they are copied out before its buffer is freed.
    if (data) {
        d.pixels.assign(data, data + static_cast<std::size_t>(d.width) * d.height * wantChannels);
        stbi_image_free(data);
    }
    return d;
}

Bytes readAll(const fs::path& path)
{
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as empty
    // rather than raising an error, so a missing picture shows up later as a failed decode.
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::string readText(const fs::path& path)
{
    const Bytes bytes = readAll(path);
    return std::string(bytes.begin(), bytes.end());
}

// Malformed text is recorded as a failure, but the maps that could be scanned are still returned,
// so callers check that the list is not empty or has the expected length.
std::vector<ListedMap> listedMaps(const std::string& xml)
{
    const xmlscan::Document doc = xmlscan::scan(xml);
    EXPECT_TRUE(doc.wellFormed()) << doc.problem;
    return xmlscan::listedMaps(doc);
}

// HOME must be set, and its assets folder should hold nothing from an earlier run: a file that is
// already right is not listed as written, and some tests here count on a first run that writes.
fs::path freshAssets()
{
    return fs::path(std::getenv("HOME")) / "assets";
}

} // namespace

TEST(ContentFiles, PngHoldsTheImageExactly)
{
    const Image8 image = renderPicture(particleSheet(), ArtSet::New).toImage();
    // PNG is lossless, so the pixels can be compared exactly. Asking for four channels gives them
    // the same layout as the image's rgba bytes.
    const Decoded png = decode(encodePng(image), 4);
    ASSERT_EQ(png.width, image.width);
    ASSERT_EQ(png.height, image.height);
    EXPECT_EQ(png.pixels, image.rgba);
    EXPECT_EQ(encodePng(image), encodePng(image));
}

TEST(ContentFiles, WritesEveryListedPictureInBothSetsAtItsListedSize)
{
    ASSERT_TRUE(writeContent(freshAssets().string(), contentCatalogue()).ok);
    const fs::path graphics = freshAssets() / "graphics";
    const std::vector<ListedMap> maps = listedMaps(readText(graphics / "imagemaps.xml"));
    // Without this count, a list that had lost some maps would pass, since the loop below visits
    // only what is listed.
    ASSERT_EQ(maps.size(), pictureCatalogue().size());
    for (const ListedMap& map : maps) {
        const std::string name = map.attributes.at("filename");
        const int width = std::stoi(map.attributes.at("width")), height = std::stoi(map.attributes.at("height"));
        for (const char* set : {"newgraphics", "oldgraphics"}) {
            const fs::path stem = graphics / set / name;
            // The files on disk decide which format is checked. If there is no PNG, the JPEG and
            // its mask must both be there, as an unreadable file does not match the listed size.
            if (fs::exists(stem.string() + ".png")) {
                const Decoded png = decode(readAll(stem.string() + ".png"), 4);
                // This is the file's own channel count: a PNG stored without alpha fails here even
                // though decoding would fill in the fourth channel.
                EXPECT_EQ(png.channels, 4) << stem;
                EXPECT_TRUE(png.width == width && png.height == height) << stem;
                continue;
            }
            // The game pairs a JPEG with "<name>mask.png" of exactly its size.
            const Decoded jpg = decode(readAll(stem.string() + ".jpg"), 3);
            const Decoded mask = decode(readAll(stem.string() + "mask.png"), 1);
            EXPECT_TRUE(jpg.width == width && jpg.height == height) << stem << ".jpg";
            EXPECT_EQ(mask.channels, 1) << stem << "mask.png";
            EXPECT_TRUE(mask.width == width && mask.height == height) << stem << "mask.png";
        }
    }
}

TEST(ContentFiles, ListedCellsLieInsideTheirMaps)
{
    // Checks the list as built in memory, so this test writes no files. The at() lookups throw
    // when an attribute is missing, which also fails the test.
    const std::vector<ListedMap> maps = listedMaps(imageMapsXml(pictureCatalogue()));
    ASSERT_FALSE(maps.empty());
    for (const ListedMap& map : maps) {
        const std::string& name = map.attributes.at("name");
        EXPECT_TRUE(map.attributes.count("filename")) << name;
        EXPECT_TRUE(map.attributes.at("alwaysneeded") == "true" || map.attributes.at("alwaysneeded") == "false")
            << name;
        const int width = std::stoi(map.attributes.at("width")), height = std::stoi(map.attributes.at("height"));
        ASSERT_FALSE(map.cells.empty()) << name;
        for (const auto& cell : map.cells) {
            const int x1 = std::stoi(cell.at("x1")), y1 = std::stoi(cell.at("y1"));
            const int x2 = std::stoi(cell.at("x2")), y2 = std::stoi(cell.at("y2"));
            EXPECT_TRUE(0 <= x1 && x1 < x2 && x2 <= width && 0 <= y1 && y1 < y2 && y2 <= height) << name;
        }
    }
}

TEST(ContentFiles, RunsAreByteForByteTheSame)
{
    // Separate folders make both runs write everything; in a shared one the second would find its
    // files already right and leave them alone.
    const ContentReport first = writeContent((freshAssets() / "a").string(), contentCatalogue());
    const ContentReport second = writeContent((freshAssets() / "b").string(), contentCatalogue());
    ASSERT_TRUE(first.ok && second.ok);
    // Compares the names and their order before the loop relies on the first list for both
    // folders.
    ASSERT_EQ(first.written, second.written);
    for (const std::string& file : first.written)
        EXPECT_EQ(readAll(freshAssets() / "a" / "graphics" / file), readAll(freshAssets() / "b" / "graphics" / file))
            << file;
}

// The build runs the tool every time: what is right stays untouched (its time stamp
// too), what is missing or damaged is made again.
TEST(ContentFiles, AnotherRunRemakesOnlyMissingAndDamagedFiles)
{
    const fs::path graphics = freshAssets() / "graphics";
    const ContentReport first = writeContent(freshAssets().string(), contentCatalogue());
    ASSERT_TRUE(first.ok);
    ASSERT_GE(first.written.size(), 3u);
    const std::string kept = first.written[0], deleted = first.written[1], damaged = first.written[2];
    // The good bytes must be read before the file is overwritten below, as they are what the
    // repair is measured against.
    const Bytes damagedBytes = readAll(graphics / damaged);
    // A time a day back makes any rewrite visible. With a fresh time stamp, a rewrite within the
    // clock's resolution could go unnoticed.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(graphics / kept, longAgo);
    fs::remove(graphics / deleted);
    std::ofstream(graphics / damaged, std::ios::binary | std::ios::trunc) << "not a picture";

    const ContentReport second = writeContent(freshAssets().string(), contentCatalogue());
    ASSERT_TRUE(second.ok);
    // The order counts too: the remade files must come in the order the first run wrote them.
    EXPECT_EQ(second.written, (std::vector<std::string>{deleted, damaged}));
    // Everything but the deleted and the damaged file: 10 files written at first would leave 8
    // unchanged.
    EXPECT_EQ(second.unchanged.size(), first.written.size() - 2);
    EXPECT_EQ(fs::last_write_time(graphics / kept), longAgo);
    EXPECT_TRUE(fs::exists(graphics / deleted));
    EXPECT_EQ(readAll(graphics / damaged), damagedBytes);
}

TEST(ContentFiles, AnUnwritableFolderIsReportedAsFailure)
{
    fs::create_directories(freshAssets());
    // A plain file in the folder's place blocks writing even for a root user, whom folder
    // permissions would not stop.
    std::ofstream(freshAssets() / "graphics") << "a file where the folder should be";
    const ContentReport report = writeContent(freshAssets().string(), contentCatalogue());
    EXPECT_FALSE(report.ok);
    EXPECT_TRUE(report.written.empty());
    // The parent folder does not exist, and a single file update must report that rather than
    // create it.
    EXPECT_EQ(updateFile((freshAssets() / "missing" / "x.png").string(), {1, 2, 3}), FileUpdate::Failed);
}
