// Reading and writing "medaltimes.xml", which keeps whole seconds.
#include "gameplay/records/level_catalogue.h"

#include "backend/kptk.h"
#include "framework/data/paths.h"
#include "framework/data/xml_document.h"
#include "framework/data/xml_element.h"
#include "gameplay/records/record_values.h"

#include <algorithm>

namespace {

const char* const rootTag = "medaltimes";
const char* const levelTag = "level";
// The limit in the file's unit: 99999900 centiseconds are 999999 seconds, so the largest value
// accepted converts back to exactly maxMedalTimeCs.
constexpr int maxMedalSeconds = LevelCatalogue::maxMedalTimeCs / records::centisPerSecond;

// A static inside a function is made on first use, so the path can be set before the catalogue
// exists, whose constructor already reads the file.
std::string& medalFileOverride()
{
    static std::string path;
    return path;
}

// Whole seconds, absent or unreadable as 0, in centiseconds.
int readSeconds(const XmlElement& level, const char* attribute, const std::string& file)
{
    int seconds = 0;
    level.getInt(attribute, seconds);
    // Clamped before the multiplication, which could otherwise overflow. 75 gives 7500; -5 is
    // logged and gives 0.
    const int kept = std::clamp(seconds, 0, maxMedalSeconds);
    if (kept != seconds)
        KPTK::logText("Medal times: %s: <level> %s=%d is out of range; %d used", file.c_str(), attribute, seconds,
                      kept);
    return kept * records::centisPerSecond;
}

} // namespace

void LevelCatalogue::setMedalFile(std::string path)
{
    // Times already loaded stay until the next loadMedalTimes.
    medalFileOverride() = std::move(path);
}

std::string LevelCatalogue::medalFilePath() const
{
    // Asked on each call, so loading and saving both follow the override.
    if (!medalFileOverride().empty())
        return medalFileOverride();
    return Paths::instance()->levelsFolder() + medalFileName_;
}

void LevelCatalogue::loadMedalTimes()
{
    // Emptied first, so a file that fails to load leaves no times and not the previous ones.
    medalTimes_.clear();
    const std::string path = medalFilePath();
    const XmlDocument document(path);
    XmlElement root = document.firstChild(rootTag);
    if (!root.isValid()) {
        KPTK::logText("Medal times: %s cannot be read or holds no <%s>; no level has medal times", path.c_str(),
                      rootTag);
        return;
    }
    for (XmlElement level = root.nextChild(levelTag); level.isValid(); level = root.nextChild(levelTag)) {
        const std::string name = records::readName(level, "name", path);
        // A level listed twice lands on the same entry and all four times are overwritten, so the
        // last listing wins.
        MedalTimes& times = medalTimes_[name];
        times.timelimit = readSeconds(level, "timelimit", path);
        times.goldtime = readSeconds(level, "goldtime", path);
        times.silvertime = readSeconds(level, "silvertime", path);
        times.bronzetime = readSeconds(level, "bronzetime", path);
    }
}

bool LevelCatalogue::saveMedalTimes() const
{
    XmlElement root(rootTag);
    // The map is sorted by file name, so the levels are written in that order and not in playing
    // order.
    for (const auto& [name, times] : medalTimes_) {
        XmlElement level(levelTag);
        level.setString("name", name);
        // Whole-number division drops the part below a second: 4550 is written as 45 and loads
        // again as 4500.
        level.setInt("timelimit", times.timelimit / records::centisPerSecond);
        level.setInt("goldtime", times.goldtime / records::centisPerSecond);
        level.setInt("silvertime", times.silvertime / records::centisPerSecond);
        level.setInt("bronzetime", times.bronzetime / records::centisPerSecond);
        root.addChild(level);
    }
    XmlDocument document;
    document.setRoot(root);
    const std::string path = medalFilePath();
    // A failed write leaves medalTimes_ untouched, so the running game goes on using the new
    // times.
    if (document.save(path))
        return true;
    KPTK::logText("Medal times: %s was not written; the new times last until the game ends", path.c_str());
    return false;
}
