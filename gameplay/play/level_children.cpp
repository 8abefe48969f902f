// The level file's child elements, in document order: the goo, the tip, the comics,
// the end and the tile layers (the emitters are in level_emitters.cpp). Elements of
// other names are left for other readers and skipped.
#include "gameplay/play/level.h"

#include "backend/kptk.h"
#include "framework/data/string_table.h"
#include "framework/data/xml_element.h"
#include "world/tiles/tile_layers.h"

#include <algorithm>
#include <iterator>

namespace {

struct ChildReader {
    const char* tag;
    void (Level::*read)(XmlElement&);
};

// A name the level gives for a data file is looked up below the game's own folders, so
// it may neither start from the top of a disk nor climb out.
bool staysInsideGameFolders(const std::string& name)
{
    const bool fromTop = !name.empty() && (name[0] == '/' || name[0] == '\\');
    const bool fromDrive = name.size() >= 2 && name[1] == ':';
    return !fromTop && !fromDrive && name.find("..") == std::string::npos;
}

} // namespace

void Level::readChildren(XmlElement& root)
{
    static const ChildReader readers[] = {
        {"emitter", &Level::readEmitter}, {"goo", &Level::readGoo}, {"tip", &Level::readTip},
        {"comic", &Level::readComic},     {"end", &Level::readEnd}, {"tilelayers", &Level::readTileLayers},
    };
    root.resetChildIteration();
    for (XmlElement child = root.nextChild(); child.isValid(); child = root.nextChild()) {
        const std::string tag = child.getName();
        const auto reader =
            std::find_if(std::begin(readers), std::end(readers), [&tag](const ChildReader& r) { return tag == r.tag; });
        if (reader != std::end(readers))
            (this->*reader->read)(child);
    }
    if (!gooRead_)
        KPTK::logText("Level: %s has no goo element; the goo starts at (%g, %g) with area %g", fileName_.c_str(), gooX_,
                      gooY_, gooArea_);
    if (emittersMade_ == 0)
        KPTK::logText("Level: %s makes no emitter; nothing but the goo will be in it", fileName_.c_str());
}

void Level::readGoo(XmlElement& element)
{
    double x = gooX_;
    double y = gooY_;
    double area = gooArea_;
    readDoubleAttribute(timed_, element, "x", x);
    readDoubleAttribute(timed_, element, "y", y);
    readDoubleAttribute(timed_, element, "area", area);
    readIntAttribute(timed_, element, "shadowx", gooShadowX_);
    readIntAttribute(timed_, element, "shadowy", gooShadowY_);
    if (area > 0.0)
        gooArea_ = area;
    else
        KPTK::logText("Level: %s: goo area %g is not above 0; %g kept", fileName_.c_str(), area, gooArea_);
    gooX_ = std::clamp(x, minX_, maxX_);
    gooY_ = std::clamp(y, minY_, maxY_);
    if (gooX_ != x || gooY_ != y)
        KPTK::logText("Level: %s: the goo at (%g, %g) lies outside the level; it starts at (%g, %g)", fileName_.c_str(),
                      x, y, gooX_, gooY_);
    gooRead_ = true;
}

void Level::readTip(XmlElement& element)
{
    std::string titleKey;
    std::string textKey;
    readStringAttribute(timed_, element, "title", titleKey);
    readStringAttribute(timed_, element, "text", textKey);
    tipTitle_ = StringTable::instance()->get(titleKey);
    tipText_ = StringTable::instance()->get(textKey);
    tipImage_ = readDataFileName(element, "image");
    hasTip_ = true;
}

void Level::readComic(XmlElement& element)
{
    element.resetChildIteration();
    for (XmlElement page = element.nextChild(); page.isValid(); page = element.nextChild())
        startComicPages_.push_back(readDataFileName(page, "chunkedfilename"));
}

void Level::readEnd(XmlElement& element)
{
    hasEndComic_ = true;
    endComicPages_.push_back(kEndComicPage);
    // The same ending whatever the mode, so only the plain name counts.
    element.getBool("creditsonly", creditsOnly_);
}

void Level::readTileLayers(XmlElement& element)
{
    if (world_.tileLayers)
        world_.tileLayers->load(element);
}

std::string Level::readDataFileName(const XmlElement& element, const char* attribute) const
{
    std::string name;
    readStringAttribute(timed_, element, attribute, name);
    if (staysInsideGameFolders(name))
        return name;
    KPTK::logText("Level: %s: %s \"%s\" would reach outside the game's folders; it is ignored", fileName_.c_str(),
                  attribute, name.c_str());
    return std::string();
}
