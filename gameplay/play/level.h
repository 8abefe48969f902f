#pragma once
// One level file read into memory. The play screen makes a Level for each load, hands
// it the world objects of that load and lets it read the file: the level builds the
// spatial grid, the emitters and the tile layers on the way, and keeps everything else
// as plain values for the play screen, the heads-up displays and the screens that
// start, retry or describe a level. Nothing changes once load has run.
//
// In the timed game every attribute is looked for first under its timed name (see
// LevelAttributes), so one file carries both rule sets.
//
// A file that cannot be used leaves the defaults: an empty level of size 0 with the
// goo at (0, 0). load and isLoaded tell the caller so.
#include "gameplay/records/game_mode.h"
#include "world/level/level_attributes.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class ControllerTypeParser;
class EntityDefs;
class EntityEmitter;
class EntityList;
class TileLayers;
class WorldHost;
class XmlElement;

// The world objects of one load that a level fills; none is owned by the level.
struct LevelWorld {
    WorldHost* game = nullptr;
    TileLayers* tileLayers = nullptr;
    EntityList* entityList = nullptr;
    EntityDefs* entityDefs = nullptr;
    const ControllerTypeParser* parser = nullptr;
    // The play screen's list; the level appends the emitters it makes.
    std::vector<std::unique_ptr<EntityEmitter>>* emitters = nullptr;
};

class Level : public LevelAttributes {
public:
    static constexpr double kDefaultGooArea = 250.0;
    static constexpr int kDefaultGooShadow = 5;
    static constexpr double kDefaultGrowthRate = 0.1;
    static constexpr double kDefaultUnitMultiplier = 1.0;
    // What smallestEmittedArea starts from when the nothing-smaller test is on.
    static constexpr double kNoEmittedArea = 100000.0;
    // Times in the file beyond this many seconds are taken as this.
    static constexpr int kMaxSeconds = 1000000;
    // The page every level's end shows.
    static constexpr const char* kEndComicPage = "comic10ipad";

    Level(const LevelWorld& world, GameMode mode);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // Reads the levels folder's file of that name. False when the level was refused: the
    // file is missing or unreadable, holds no element, or its size is not a positive
    // number; the level then stays empty and builds nothing.
    bool load(const std::string& fileName);
    bool isLoaded() const { return loaded_; }

    // The folder (ending with a separator) that load reads from; empty means the game's
    // levels folder. For tools and tests.
    void setLevelsFolder(std::string folder) { levelsFolder_ = std::move(folder); }

    // Empty when the file could not be read.
    const std::string& getFileName() const { return fileName_; }
    GameMode getMode() const { return mode_; }
    bool isTimed() const { return timed_; }

    const std::string& getArea() const { return area_; }
    int getLevelNum() const { return levelNum_; }
    const std::string& getName() const { return name_; }

    double getWidth() const { return width_; }
    double getHeight() const { return height_; }
    double getMinX() const { return minX_; }
    double getMaxX() const { return maxX_; }
    double getMinY() const { return minY_; }
    double getMaxY() const { return maxY_; }

    double getGooX() const { return gooX_; }
    double getGooY() const { return gooY_; }
    double getGooArea() const { return gooArea_; }
    int getGooShadowX() const { return gooShadowX_; }
    int getGooShadowY() const { return gooShadowY_; }

    double getGrowthRate() const { return growthRate_; }
    bool isRedCatOnly() const { return redCatOnly_; }
    double getUnitMultiplier() const { return unitMultiplier_; }

    bool hasTip() const { return hasTip_; }
    const std::string& getTipTitle() const { return tipTitle_; }
    const std::string& getTipText() const { return tipText_; }
    // The image map the tip window shows; empty for none.
    const std::string& getTipImage() const { return tipImage_; }

    bool hasComic() const { return !startComicPages_.empty(); }
    const std::vector<std::string>& getStartComicPages() const { return startComicPages_; }
    const std::vector<std::string>& getEndComicPages() const { return endComicPages_; }
    bool hasEndComic() const { return hasEndComic_; }
    bool isCreditsOnly() const { return creditsOnly_; }

    bool hasTimeLimit() const { return hasTimeLimit_; }
    int getTimeLimitCs() const { return timeLimitCs_; }
    bool hasVictorySize() const { return hasVictorySize_; }
    double getVictorySize() const { return victorySize_; }
    bool hasSpecials() const { return hasSpecials_; }
    int getNumSpecialEntities() const { return numSpecialEntities_; }
    bool isVictoryEatEverything() const { return victoryEatEverything_; }
    int getGoldCs() const { return goldCs_; }
    int getSilverCs() const { return silverCs_; }
    int getBronzeCs() const { return bronzeCs_; }

    bool isSmallerEntityCheck() const { return smallerEntityCheck_; }
    // The least area a randomly emitting emitter makes; 0 unless the check is on.
    double getSmallestEmittedArea() const { return smallestEmittedArea_; }

private:
    // level_root.cpp
    bool readSize(const XmlElement& root);
    void readRules(const XmlElement& root);
    void readTimes(const XmlElement& root);
    void readName(const XmlElement& root);
    int readSeconds(const XmlElement& root, const char* attribute);

    // level_children.cpp; each child reader takes the element's handle so that it can
    // walk the element's own children.
    void readChildren(XmlElement& root);
    void readGoo(XmlElement& element);
    void readTip(XmlElement& element);
    void readComic(XmlElement& element);
    void readEnd(XmlElement& element);
    void readTileLayers(XmlElement& element);
    // The data file name for the attribute, or "" when it is absent or would reach
    // outside the game's folders.
    std::string readDataFileName(const XmlElement& element, const char* attribute) const;

    // level_emitters.cpp
    void readEmitter(XmlElement& element);
    void findSmallestEmittedArea();

    LevelWorld world_;
    std::string levelsFolder_;
    bool loaded_ = false;
    int emittersMade_ = 0;

    std::string fileName_;
    GameMode mode_;
    bool timed_;
    std::string area_;
    int levelNum_ = 0;
    std::string name_ = "No Name";
    double width_ = 0.0;
    double height_ = 0.0;
    double minX_ = 0.0;
    double maxX_ = 0.0;
    double minY_ = 0.0;
    double maxY_ = 0.0;
    double gooX_ = 0.0;
    double gooY_ = 0.0;
    double gooArea_ = kDefaultGooArea;
    int gooShadowX_ = kDefaultGooShadow;
    int gooShadowY_ = kDefaultGooShadow;
    bool gooRead_ = false;
    double growthRate_ = kDefaultGrowthRate;
    bool redCatOnly_ = false;
    bool hasTip_ = false;
    std::string tipTitle_;
    std::string tipText_;
    std::string tipImage_;
    std::vector<std::string> startComicPages_;
    std::vector<std::string> endComicPages_;
    bool hasEndComic_ = false;
    bool creditsOnly_ = false;
    bool hasTimeLimit_ = false;
    int timeLimitCs_ = 0;
    bool hasVictorySize_ = false;
    double victorySize_ = 0.0;
    bool hasSpecials_ = false;
    int numSpecialEntities_ = 0;
    bool victoryEatEverything_ = false;
    int goldCs_ = 0;
    int silverCs_ = 0;
    int bronzeCs_ = 0;
    bool smallerEntityCheck_ = false;
    double smallestEmittedArea_ = 0.0;
    double unitMultiplier_ = kDefaultUnitMultiplier;
};
