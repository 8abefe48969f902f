/*
 * Builds a definition in one pass: the element's own map, looping and cycle time first, then its
 * frames in document order, and the weights last. The element's map is handed to each frame as its
 * fallback, so it has to be known before them. A faulty frame is still added, which keeps its
 * place and its share of the cycle.
 */
#include "framework/gfx/animation_def_reader.h"

#include "backend/kptk.h"
#include "framework/data/xml_element.h"
#include "framework/gfx/animation_def.h"
#include "framework/gfx/image_maps.h"

#include <cmath>

namespace {

constexpr double kDefaultTime = 1.0;
constexpr double kDefaultWeight = 1.0;

// The map the element names, or the fallback when it names none or one that does not exist.
ImageMap* namedMap(const XmlElement& element, ImageMap* fallback, const std::string& where)
{
    std::string mapName;
    // getString returns true when it has no value to give, so this is the case of no name, and it
    // is not logged.
    if (element.getString("imagemap", mapName))
        return fallback;
    ImageMap* map = ImageMaps::findMap(mapName);
    if (!map)
        KPTK::logText("Animations: %s names image map \"%s\", which does not exist", where.c_str(), mapName.c_str());
    return map ? map : fallback;
}

// A duration must be a number of 0 or more; anything else reads as the default.
double readDuration(const XmlElement& element, double fallback, bool zeroAllowed, const std::string& where)
{
    // Starts as the fallback, which passes the check below, so an element without a time is not
    // reported.
    double value = fallback;
    element.getDouble("time", value);
    // Zero is allowed for a frame but not for the whole cycle. Infinity and NaN are refused
    // because they would spoil the sum of the weights.
    const bool valid = std::isfinite(value) && (value > 0.0 || (zeroAllowed && value == 0.0));
    if (valid)
        return value;
    KPTK::logText("Animations: %s has time %g; %g is used", where.c_str(), value, fallback);
    return fallback;
}

void readFrame(const XmlElement& element, AnimationDef& def, ImageMap* defaultMap, const std::string& where)
{
    const double weight = readDuration(element, kDefaultWeight, true, where);
    bool flipX = false, flipY = false;
    element.getBool("flipx", flipX);
    element.getBool("flipy", flipY);

    std::string cellName;
    // A named cell brings its own map and index, so "imagemap" and "cell" are not looked at when
    // it is given.
    if (!element.getString("cellname", cellName)) {
        const ImageCell* cell = ImageMaps::findCell(cellName);
        if (!cell) {
            KPTK::logText("Animations: %s names cell \"%s\", which does not exist; the frame shows nothing",
                          where.c_str(), cellName.c_str());
            // Added without a map rather than dropped, so the other frames keep their timing.
            def.addFrame(nullptr, 0, weight, flipX, flipY);
            return;
        }
        def.addFrame(cell->getMap(), cell->getIndex(), weight, flipX, flipY);
        return;
    }

    int cell = 0;
    element.getInt("cell", cell);
    ImageMap* map = namedMap(element, defaultMap, where);
    if (!map)
        KPTK::logText("Animations: %s has no image map; the frame shows nothing", where.c_str());
    else if (cell < 0 || cell >= map->getCellCount())
        KPTK::logText("Animations: %s shows cell %d, but its image map \"%s\" has %d cells; the frame shows nothing",
                      where.c_str(), cell, map->getName().c_str(), map->getCellCount());
    // A cell out of range is logged above but stored as it is.
    def.addFrame(map, cell, weight, flipX, flipY);
}

void normaliseWithNotice(AnimationDef& def, const std::string& where)
{
    // Summed before normalising, as afterwards the shares no longer tell that the times were all
    // 0.
    double sum = 0.0;
    for (int i = 0; i < def.getFrameCount(); ++i)
        sum += def.getFrame(i)->weight;
    if (def.getFrameCount() == 0)
        KPTK::logText("Animations: %s has no frames; it shows nothing", where.c_str());
    else if (!(sum > 0.0))
        KPTK::logText("Animations: the frame times of %s add up to 0; the frames share the cycle equally",
                      where.c_str());
    def.normaliseWeights();
}

} // namespace

std::unique_ptr<AnimationDef> readAnimationDef(XmlElement& element, const std::string& name)
{
    const std::string where = "\"" + name + "\"";
    auto def = std::make_unique<AnimationDef>();
    ImageMap* defaultMap = namedMap(element, nullptr, where);
    bool looping = false;
    element.getBool("looping", looping);
    def->setLooping(looping);
    def->setTime(readDuration(element, kDefaultTime, false, where));

    int index = 0;
    // The element remembers how far nextChild has come, so the same call fetches the first frame
    // and each later one. Log lines count frames from 0.
    for (XmlElement frame = element.nextChild("frame"); frame.isValid(); frame = element.nextChild("frame"))
        readFrame(frame, *def, defaultMap, where + " frame " + std::to_string(index++));
    // Needs all the frames: times 1 and 3 in a cycle of 2 seconds become shares 0.25 and 0.75, so
    // 0.5 and 1.5 seconds.
    normaliseWithNotice(*def, where);
    return def;
}
