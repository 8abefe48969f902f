#pragma once
// The tile kinds of the game, read from "tiledefs.xml" in the graphics folder. Each
// level makes its own set, so an edited file shows at the next level load.
#include "world/tiles/tile_def.h"

#include <map>
#include <memory>
#include <string>

class XmlElement;

class TileDefs {
public:
    // Reads the file; without a readable one there are no definitions.
    TileDefs();
    TileDefs(const TileDefs&) = delete;
    TileDefs& operator=(const TileDefs&) = delete;

    // Where the sets made from now on read their definitions; an empty path brings
    // back the graphics folder's file. For tools and tests.
    static void setSource(std::string path);

    // Null for a name that has no definition.
    TileDef* find(const std::string& name) const;
    // Enters def under its name; a definition already there is replaced and freed, so
    // define before any tile is made from this set. True when one was replaced.
    bool define(std::unique_ptr<TileDef> def);

    int getCount() const { return static_cast<int>(defs_.size()); }

private:
    void load(const std::string& path);
    std::unique_ptr<TileDef> readDef(const XmlElement& element, const std::string& path) const;

    std::map<std::string, std::unique_ptr<TileDef>> defs_;
};
