/*
 * Writes tile and animation definitions as XML text. Both writers start from a stream that already
 * holds the preamble and uses the classic locale, and escape the names they put into attributes.
 * Tiles also need the pictures, because a cell's name is turned into its position there;
 * animations keep their cell names.
 */
#include "content/tool/definitions_xml.h"

#include "content/tool/xml_out.h"

#include <cstdio>
#include <locale>
#include <sstream>

namespace art {

namespace {

// Numbers as the game's reader expects them, whatever the tool's locale.
std::ostringstream xmlStream()
{
    std::ostringstream out;
    // Under another locale a weight of 0.5 could come out as "0,5".
    out.imbue(std::locale::classic());
    out << xmlPreamble();
    return out;
}

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

// Counts from 0 in the order of the picture's cells, so reordering them changes the numbers and
// the tile text must be written again.
std::optional<int> cellIndex(const std::vector<PictureDef>& pictures, const std::string& map, const std::string& cell)
{
    for (const PictureDef& picture : pictures) {
        if (picture.name != map)
            continue;
        for (std::size_t i = 0; i < picture.cells.size(); ++i)
            if (picture.cells[i].name == cell)
                return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<std::string> tileDefsXml(const std::vector<TileDefinition>& tiles,
                                       const std::vector<PictureDef>& pictures)
{
    std::ostringstream out = xmlStream();
    out << "<tiledefs>\n";
    for (const TileDefinition& tile : tiles) {
        const std::optional<int> cell = cellIndex(pictures, tile.imageMap, tile.cell);
        // The first unresolved tile ends the work, and the text built so far is dropped, so
        // callers never get a partial list.
        if (!cell) {
            std::fprintf(stderr, "glom_content: tile \"%s\" shows cell \"%s\" of \"%s\", which is not drawn\n",
                         tile.name.c_str(), tile.cell.c_str(), tile.imageMap.c_str());
            return std::nullopt;
        }
        out << "  <tiledef name=\"" << xmlEscaped(tile.name) << "\" imagemap=\"" << xmlEscaped(tile.imageMap)
            << "\" cell=\"" << *cell << '"';
        if (!tile.animation.empty())
            out << " animationdef=\"" << xmlEscaped(tile.animation) << '"';
        out << "/>\n";
    }
    out << "</tiledefs>\n";
    return out.str();
}

std::string animationDefsXml(const std::vector<AnimationDefinition>& animations)
{
    std::ostringstream out = xmlStream();
    out << "<animationdefs>\n";
    for (const AnimationDefinition& animation : animations) {
        out << "  <animationdef name=\"" << xmlEscaped(animation.name) << "\" looping=\"" << boolText(animation.looping)
            << "\" time=\"" << animation.seconds << "\">\n";
        for (const AnimationFrame& frame : animation.frames) {
            // The weight is written as it stands, not converted to seconds or normalised. Flips
            // appear only when set, unlike looping, which is always written.
            out << "    <frame cellname=\"" << xmlEscaped(frame.cell) << "\" time=\"" << frame.weight << '"';
            if (frame.flipX)
                out << " flipx=\"true\"";
            if (frame.flipY)
                out << " flipy=\"true\"";
            out << "/>\n";
        }
        out << "  </animationdef>\n";
    }
    out << "</animationdefs>\n";
    return out.str();
}

} // namespace art
