/*
 * Builds one XML text from a list of pictures in a string stream and hands it back whole; nothing
 * is written to disk here.
 */
#include "content/tool/imagemaps_xml.h"

#include "content/tool/xml_out.h"

#include <sstream>

namespace art {

namespace {

void writeCell(std::ostringstream& out, const CellDef& cell)
{
    out << "    <cell x1=\"" << cell.x1 << "\" y1=\"" << cell.y1 << "\" x2=\"" << cell.x2 << "\" y2=\"" << cell.y2
        << '"';
    // An unnamed cell gets no name attribute, rather than an empty one.
    if (!cell.name.empty())
        out << " name=\"" << xmlEscaped(cell.name) << '"';
    out << "/>\n";
}

} // namespace

std::string imageMapsXml(const std::vector<PictureDef>& pictures)
{
    std::ostringstream out;
    out << xmlPreamble();
    out << "<imagemaps>\n";
    for (const PictureDef& picture : pictures) {
        // The picture's name goes out twice, as the map's name and as its filename, with no
        // extension added.
        out << "  <imagemap name=\"" << xmlEscaped(picture.name) << "\" filename=\"" << xmlEscaped(picture.name)
            << "\" alwaysneeded=\"" << (picture.alwaysNeeded ? "true" : "false") << "\" width=\"" << picture.width
            << "\" height=\"" << picture.height << "\">\n";
        for (const CellDef& cell : picture.cells)
            writeCell(out, cell);
        out << "  </imagemap>\n";
    }
    out << "</imagemaps>\n";
    return out.str();
}

} // namespace art
