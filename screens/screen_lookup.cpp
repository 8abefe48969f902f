/*
 * Looks windows up and raises them by name through the GuiManager. findScreen logs a miss itself,
 * so findScreenAs adds its own log line only when the window exists but the cast fails.
 */
#include "screens/screen_lookup.h"

#include "backend/kptk.h"
#include "framework/manager/gui_manager.h"

OGUI::Window* findScreen(const std::string& name)
{
    OGUI::Window* screen = GuiManager::exists() ? GuiManager::instance()->findWindow(name) : nullptr;
    if (!screen)
        KPTK::logText("Screens: there is no window \"%s\"", name.c_str());
    return screen;
}

void raiseScreen(const std::string& name)
{
    if (GuiManager::exists())
        GuiManager::instance()->raiseWindow(name);
}

void logWrongKind(const std::string& name)
{
    KPTK::logText("Screens: the window \"%s\" is not the screen that was asked for", name.c_str());
}
