#pragma once
// Temporary stand-ins for the shared resources that the application manager frees
// at shutdown: fonts, animation definitions and the text table. Each is
// replaced by its real loader; until then they hold nothing.
#include "framework/singleton.h"

#include <string>

class Fonts : public Singleton<Fonts> {};
class AnimationDefs : public Singleton<AnimationDefs> {};

class StringTable : public Singleton<StringTable> {
public:
    static void destroyInstance() { destroy(); }
    // The real table reads "strings.xml"; the stand-in knows the window title only.
    std::string get(const std::string& key, const std::string& a1 = "", const std::string& a2 = "",
                    const std::string& a3 = "", const std::string& a4 = "", const std::string& a5 = "") const
    {
        return key == "windowtitle" ? "Glomworld" : "#####";
    }
};
