#include "content/tool/imagemaps_xml.h"

#include <sstream>

namespace art {

namespace {

std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

void writeCell(std::ostringstream& out, const CellDef& cell)
{
    out << "    <cell x1=\"" << cell.x1 << "\" y1=\"" << cell.y1 << "\" x2=\"" << cell.x2 << "\" y2=\"" << cell.y2 << '"';
    if (!cell.name.empty())
        out << " name=\"" << escaped(cell.name) << '"';
    out << "/>\n";
}

} // namespace

std::string imageMapsXml(const std::vector<PictureDef>& pictures)
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out << "<!-- Made by glom_content from the art tables in content/tool; edit those, not this. -->\n";
    out << "<imagemaps>\n";
    for (const PictureDef& picture : pictures) {
        out << "  <imagemap name=\"" << escaped(picture.name) << "\" filename=\"" << escaped(picture.name)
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
