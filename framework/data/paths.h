#pragma once
// Where the program's data lives: the data folders under the program's base folder and
// the user's folder for settings and progress. Readers append file names directly to
// these strings, so every folder ends with a separator.
#include "framework/core/singleton.h"

#include <string>

class Paths : public Singleton<Paths> {
public:
    Paths();

    static void destroyInstance() { destroy(); }

    // Each returns a copy, so callers may append to it freely.
    std::string assetsFolder() const { return assets_; }
    std::string levelsFolder() const { return levels_; }
    std::string graphicsFolder() const { return graphics_; }
    std::string oldGraphicsFolder() const { return oldGraphics_; }
    std::string newGraphicsFolder() const { return newGraphics_; }
    std::string soundsFolder() const { return sounds_; }
    std::string fontsFolder() const { return fonts_; }
    // Empty when the system could not make it; files then land in the working folder.
    std::string userFolder() const { return user_; }

private:
    std::string productName_;
    std::string assets_;
    std::string levels_;
    std::string graphics_;
    std::string oldGraphics_;
    std::string newGraphics_;
    std::string sounds_;
    std::string fonts_;
    std::string user_;
};
