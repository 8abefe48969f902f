#pragma once
// Screens reach one another by name through the application manager. A screen that
// is missing, or is not of the kind asked for, is logged and comes back null, so a
// caller can leave the player where they are instead of stranding them.
#include "framework/ui/window.h"

#include <string>

// Null without a manager or without a window of that name.
OGUI::Window* findScreen(const std::string& name);
// Brings the named screen in front of its siblings; nothing without a manager.
void raiseScreen(const std::string& name);
void logWrongKind(const std::string& name);

template <class T> T* findScreenAs(const std::string& name)
{
    OGUI::Window* screen = findScreen(name);
    if (!screen)
        return nullptr;
    auto* typed = dynamic_cast<T*>(screen);
    if (!typed)
        logWrongKind(name);
    return typed;
}
