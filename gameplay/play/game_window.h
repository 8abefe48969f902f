#pragma once
// Temporary stand-in for the play screen: an empty window with its eaten records, no
// player and a level clock that only keeps what it is given.
#include "framework/ui/window.h"
#include "gameplay/records/eaten_entities.h"

class Entity;

class GameWindow : public OGUI::Window {
public:
    GameWindow() { setName("gamewindow"); }
    EatenEntities* getEatenEntities() { return &eaten_; }
    // Null while no level is loaded.
    Entity* getPlayer() { return nullptr; }
    // Seconds of the running level.
    double getElapsed() const { return elapsed_; }
    void setElapsed(double seconds) { elapsed_ = seconds; }

private:
    EatenEntities eaten_;
    double elapsed_ = 0.0;
};
