#pragma once
// The registry of the game's frame animations: every definition in "animationdefs.xml"
// in the graphics folder, read on first use and found by name. The application manager
// frees it at shutdown with destroy(); the next use reads the file again.
#include "framework/core/singleton.h"
#include "framework/gfx/animation_def.h"

#include <map>
#include <memory>
#include <string>

class AnimationDefs : public Singleton<AnimationDefs> {
public:
    // Reads the file; without it the registry is empty and every lookup answers null.
    AnimationDefs();
    ~AnimationDefs();
    AnimationDefs(const AnimationDefs&) = delete;
    AnimationDefs& operator=(const AnimationDefs&) = delete;

    // Where the next registry reads its definitions; an empty path brings back the
    // graphics folder's file. For tools and tests.
    static void setSource(std::string path);

    // Null for a name that has no definition. Makes the registry first when needed.
    static AnimationDef* find(const std::string& name);

    int getDefCount() const { return static_cast<int>(defs_.size()); }

private:
    void read(const std::string& path);

    std::map<std::string, std::unique_ptr<AnimationDef>> defs_;
};
