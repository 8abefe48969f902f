/*
 * Keeps the screens as owning pointers in the order they were added and finds them by a linear
 * search over their names. The typed add notes the raw pointer, then hands ownership to adopt,
 * which either hides and stores the screen or refuses it. Pointers given out by find and screens
 * stay valid only until deleteAll.
 */
#include "screens/screen_registry.h"

#include "backend/kptk.h"

#include <algorithm>

ScreenRegistry& ScreenRegistry::instance()
{
    static ScreenRegistry registry;
    return registry;
}

const std::vector<std::string>& ScreenRegistry::shutdownOrder()
{
    static const std::vector<std::string> order = {
        "logoscreens",          "mainmenu",         "gamewindow",      "levelselect",
        "gamepaused",           "splashad",         "comicwindow",     "creditswindow",
        "victorywindow",        "failurewindow",    "entitygallery",   "optionswindow",
        "cheatswindow",         "displaywindow",    "soundwindow",     "controlswindow",
        "displayconfirmwindow", "endurancemenu",    "enternamewindow", "changeplayerwindow",
        "deleteplayerwindow",   "confirmexitwindow"};
    return order;
}

bool ScreenRegistry::adopt(std::unique_ptr<OGUI::Window> screen)
{
    if (!screen)
        return false;
    // A refused screen is destroyed on return, since the parameter still owns it; add then gives
    // its caller null.
    if (find(screen->getName())) {
        KPTK::logText("A second screen named \"%s\" was refused.\n", screen->getName().c_str());
        return false;
    }
    screen->setVisible(false);
    screens_.push_back(std::move(screen));
    return true;
}

OGUI::Window* ScreenRegistry::find(const std::string& name) const
{
    for (const auto& screen : screens_) {
        if (screen->getName() == name)
            return screen.get();
    }
    return nullptr;
}

std::vector<OGUI::Window*> ScreenRegistry::screens() const
{
    std::vector<OGUI::Window*> all;
    for (const auto& screen : screens_)
        all.push_back(screen.get());
    return all;
}

void ScreenRegistry::deleteAll()
{
    for (const std::string& name : shutdownOrder()) {
        auto it = std::find_if(screens_.begin(), screens_.end(),
                               [&](const auto& screen) { return screen->getName() == name; });
        if (it != screens_.end())
            screens_.erase(it);
    }
    // Popping from the back deletes the latest added first; names missing from the registry were
    // simply passed over above.
    while (!screens_.empty())
        screens_.pop_back();
}
