#pragma once
// Temporary stand-in for the play screen: an empty window with its eaten records.
#include "framework/ui/window.h"
#include "gameplay/records/eaten_entities.h"

class GameWindow : public OGUI::Window {
public:
    GameWindow() { setName("gamewindow"); }
    EatenEntities* getEatenEntities() { return &eaten_; }

private:
    EatenEntities eaten_;
};
