// Reading a level file: the order of the steps and what stops them.
#include "gameplay/play/level.h"

#include "backend/kptk.h"
#include "framework/data/paths.h"
#include "framework/data/xml_document.h"
#include "framework/data/xml_element.h"

Level::Level(const LevelWorld& world, GameMode mode) : world_(world), mode_(mode), timed_(mode == GameMode::Timed)
{
}

bool Level::load(const std::string& fileName)
{
    const std::string folder = levelsFolder_.empty() ? Paths::instance()->levelsFolder() : levelsFolder_;
    const XmlDocument document(folder + fileName);
    if (!document.isLoaded()) {
        KPTK::logText("Level: %s cannot be read; the level is empty", fileName.c_str());
        fileName_.clear();
        return false;
    }
    fileName_ = fileName;
    XmlElement root = document.rootElement();
    if (!root.isValid()) {
        KPTK::logText("Level: %s holds no element; the level is empty", fileName.c_str());
        return false;
    }
    if (!readSize(root))
        return false;
    readRules(root);
    readTimes(root);
    readName(root);
    readChildren(root);
    if (smallerEntityCheck_)
        findSmallestEmittedArea();
    loaded_ = true;
    return true;
}
