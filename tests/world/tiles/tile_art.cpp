/*
 * Writes a small set of pictures, image maps, animations and tile definitions into the test folder
 * and points the registries at them for as long as a TileArt lives. The constructor writes the
 * files before it sets the sources, and the destructor clears those sources again so that one
 * test's art does not reach the next. The free functions build level text from the inside out:
 * tiles makes the body, tileLayer wraps it, and loadTileLayers parses the finished text into
 * layers.
 */
#include "tests/world/tiles/tile_art.h"

#include "framework/core/frame_timer.h"
#include "framework/data/xml_document.h"
#include "framework/gfx/animation_defs.h"
#include "framework/gfx/image_maps.h"
#include "tests/support/picture_files.h"
#include "tests/support/test_folder.h"
#include "world/tiles/tile_defs.h"

namespace {

// The image map text repeats these sizes as plain numbers (4 * 128 = 512, 2 * 128 = 256), so both
// must change together.
constexpr int kCell = 128;

const char* const kImageMapsXml = R"(<imagemaps>
  <imagemap name="colours" filename="colours" width="512" height="128"><cellgrid width="128" height="128"/></imagemap>
  <imagemap name="halves" filename="halves" width="256" height="128"><cellgrid width="128" height="128"/></imagemap>
  <imagemap name="arrow" filename="arrow" width="128" height="128"><fullimagecell/></imagemap>
</imagemaps>)";

const char* const kAnimationDefsXml = R"(<animationdefs>
  <animationdef name="arrowframe" imagemap="arrow"><frame cell="0"/></animationdef>
  <animationdef name="arrowframeflipped" imagemap="arrow"><frame cell="0" flipx="true"/></animationdef>
  <animationdef name="blink" imagemap="colours" looping="true" time="0.2">
    <frame cell="0"/><frame cell="1"/></animationdef>
</animationdefs>)";

void writePictures(const std::string& folder)
{
    Picture colours(4 * kCell, kCell);
    const Rgba fills[] = {kRed, kGreen, kBlue, kYellow};
    // The index is also the cell number: i = 1 fills x from 128 to 256 with green, which is cell 1
    // in the tile definitions.
    for (int i = 0; i < 4; ++i)
        colours.fill(i * kCell, 0, (i + 1) * kCell, kCell, fills[i]);
    writePicture(folder + "colours.png", colours);

    Picture halves(2 * kCell, kCell, kRed);
    halves.fill(kCell, 0, 2 * kCell, kCell, kGreen);
    writePicture(folder + "halves.png", halves);

    Picture arrow(kCell, kCell, kYellow);
    arrow.fill(kCell / 2, 0, kCell, kCell, kWhite);
    writePicture(folder + "arrow.png", arrow);
}

} // namespace

const char* const kTileDefsXml = R"(<tiledefs>
  <tiledef name="red" imagemap="colours" cell="0"/>
  <tiledef name="green" imagemap="colours" cell="1"/>
  <tiledef name="blue" imagemap="colours" cell="2"/>
  <tiledef name="yellow" imagemap="colours" cell="3"/>
  <tiledef name="halfred" imagemap="halves" cell="0"/>
  <tiledef name="arrow" imagemap="arrow"/>
  <tiledef name="arrowframe" animationdef="arrowframe"/>
  <tiledef name="arrowframeflipped" animationdef="arrowframeflipped"/>
  <tiledef name="blink" animationdef="blink"/>
  <tiledef name="blank"/>
</tiledefs>)";

// File names are appended directly to folder_, so it has to end with a separator.
TileArt::TileArt(const char* tileDefsXml) : folder_(testFolder())
{
    writePictures(folder_);
    writeText(folder_ + "imagemaps.xml", kImageMapsXml);
    writeText(folder_ + "animationdefs.xml", kAnimationDefsXml);
    // Null and "" differ: null writes nothing, while "" writes an empty file. The source path is
    // set either way.
    if (tileDefsXml)
        writeText(tileDefsPath(), tileDefsXml);
    ImageMaps::setSource(folder_ + "imagemaps.xml", folder_);
    AnimationDefs::setSource(folder_ + "animationdefs.xml");
    TileDefs::setSource(tileDefsPath());
}

TileArt::~TileArt()
{
    // TileDefs has only its path to clear, since each TileDefs object holds the definitions it
    // read.
    TileDefs::setSource("");
    AnimationDefs::destroy();
    AnimationDefs::setSource("");
    ImageMaps::destroy();
    ImageMaps::setSource("", "");
    FrameTimer::destroyInstance();
}

void loadTileLayers(TileLayers& layers, const std::string& text)
{
    // The document ends with this function, so layers must not keep pointers into it.
    XmlDocument document;
    document.parse(text);
    layers.load(document.rootElement());
}

std::string tiles(const std::string& name, int count, const std::string& attributes)
{
    // Name and attributes are inserted unescaped and must already be valid XML; a count of 0 gives
    // empty text.
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "<tile name=\"" + name + "\" " + attributes + "/>";
    return text;
}

std::string tileLayer(int tilesWide, int tilesHigh, const std::string& body, const std::string& attributes)
{
    return "<tilelayer tileswide=\"" + std::to_string(tilesWide) + "\" tileshigh=\"" + std::to_string(tilesHigh) +
           "\" tilewidth=\"64\" tileheight=\"64\" " + attributes + ">" + body + "</tilelayer>";
}
