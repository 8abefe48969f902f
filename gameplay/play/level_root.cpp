// The level file's root attributes: the size, the rules, the times and the name. Each
// number a file could get absurdly wrong is checked here, before anything uses it.
#include "gameplay/play/level.h"

#include "backend/kptk.h"
#include "framework/data/string_table.h"
#include "framework/data/xml_element.h"
#include "gameplay/records/record_values.h"
#include "world/entity_list/entity_list.h"

#include <algorithm>
#include <cmath>

namespace {

// Levels that give only a gold time get the other medals and the limit from it.
constexpr double kSilverFactor = 1.1;
constexpr double kBronzeFactor = 1.3;
constexpr double kTimeLimitFactor = 1.5;
const char* const kLevelNameKey = "levelname";

// Adding half and flooring sends halves upward, so 91.5 becomes 92.
int roundedSeconds(double seconds)
{
    return static_cast<int>(std::floor(seconds + 0.5));
}

// The finite test is needed because infinity would pass the comparison with 0; a value that is not
// a number fails here too.
bool isPositiveSize(double length)
{
    return std::isfinite(length) && length > 0.0;
}

} // namespace

// Works on locals and stores nothing until both sizes and the grid are accepted, so a refused
// level leaves the earlier size and bounds as they were.
bool Level::readSize(const XmlElement& root)
{
    double width = 0.0;
    double height = 0.0;
    readDoubleAttribute(timed_, root, "width", width);
    readDoubleAttribute(timed_, root, "height", height);
    if (!isPositiveSize(width) || !isPositiveSize(height)) {
        KPTK::logText("Level: %s: width %g and height %g are not both above 0; the level is refused", fileName_.c_str(),
                      width, height);
        return false;
    }
    // The grid is built before the members change, since it can still refuse the size. Without an
    // entity list there is no grid to build and the size alone decides.
    if (world_.entityList && !world_.entityList->buildGrid(width, height)) {
        KPTK::logText("Level: %s: no grid can cover %g x %g; the level is refused", fileName_.c_str(), width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    // The level is centred on the origin: a width of 800 gives x from -400 to 400. readGoo clamps
    // the goo's start to these bounds, so the size has to be read before the children.
    minX_ = -width / 2;
    maxX_ = width / 2;
    minY_ = -height / 2;
    maxY_ = height / 2;
    return true;
}

void Level::readRules(const XmlElement& root)
{
    double growthRate = kDefaultGrowthRate;
    readDoubleAttribute(timed_, root, "growthrate", growthRate);
    // Zero is accepted here, unlike the unit multiplier below, which has to be above 0.
    if (growthRate >= 0.0)
        growthRate_ = growthRate;
    else
        KPTK::logText("Level: %s: growthrate %g is below 0; %g used", fileName_.c_str(), growthRate,
                      kDefaultGrowthRate);
    readBoolAttribute(timed_, root, "redcatonly", redCatOnly_);

    readDoubleAttribute(timed_, root, "victorysize", victorySize_);
    // A size of 0 or less means the level has no size goal; the count of specials below follows
    // the same rule.
    hasVictorySize_ = victorySize_ > 0.0;
    readIntAttribute(timed_, root, "numspecialentities", numSpecialEntities_);
    hasSpecials_ = numSpecialEntities_ > 0;
    readBoolAttribute(timed_, root, "victoryeateverything", victoryEatEverything_);

    double unitMultiplier = kDefaultUnitMultiplier;
    readDoubleAttribute(timed_, root, "unitmultiplier", unitMultiplier);
    if (unitMultiplier > 0.0)
        unitMultiplier_ = unitMultiplier;
    else
        KPTK::logText("Level: %s: unitmultiplier %g is not above 0; %g used", fileName_.c_str(), unitMultiplier,
                      kDefaultUnitMultiplier);
    readBoolAttribute(timed_, root, "smallerentitycheck", smallerEntityCheck_);
}

void Level::readTimes(const XmlElement& root)
{
    int limit = readSeconds(root, "timelimit");
    const int gold = readSeconds(root, "goldtime");
    int silver = readSeconds(root, "silvertime");
    int bronze = readSeconds(root, "bronzetime");
    // Derived only when gold stands alone; giving either silver or bronze keeps all the times as
    // read. A gold of 61 gives silver 67 (67.1), bronze 79 (79.3) and a limit of 92 (91.5). A
    // limit read from the file is replaced as well.
    if (gold != 0 && silver == 0 && bronze == 0) {
        silver = roundedSeconds(gold * kSilverFactor);
        bronze = roundedSeconds(gold * kBronzeFactor);
        limit = roundedSeconds(gold * kTimeLimitFactor);
    }
    goldCs_ = gold * records::centisPerSecond;
    silverCs_ = silver * records::centisPerSecond;
    bronzeCs_ = bronze * records::centisPerSecond;
    timeLimitCs_ = limit * records::centisPerSecond;
    // A limit of 0 means the level is not timed out.
    hasTimeLimit_ = timeLimitCs_ > 0;
}

int Level::readSeconds(const XmlElement& root, const char* attribute)
{
    int seconds = 0;
    readIntAttribute(timed_, root, attribute, seconds);
    const int kept = std::clamp(seconds, 0, kMaxSeconds);
    if (kept != seconds)
        KPTK::logText("Level: %s: %s %d is outside 0..%d seconds; %d used", fileName_.c_str(), attribute, seconds,
                      kMaxSeconds, kept);
    return kept;
}

void Level::readName(const XmlElement& root)
{
    readStringAttribute(timed_, root, "area", area_);
    readIntAttribute(timed_, root, "levelnum", levelNum_);
    // The area is joined to the key and the number goes in as text: area "lab" with number 3 asks
    // for "levelnamelab" with "3".
    name_ = StringTable::instance()->get(kLevelNameKey + area_, std::to_string(levelNum_));
}
