#pragma once
// Temporary stand-in for the play screen: an empty window that owns what the screens
// around it already rely on: the entity definitions, read as the play screen reads
// them, the eaten records made with them, the level's eaten tally, no player and a
// level clock that only keeps what it is given.
#include "framework/ui/window.h"
#include "gameplay/records/eaten_entities.h"
#include "gameplay/records/eaten_tally.h"

#include <memory>

class Entity;
class EntityDefs;

class GameWindow : public OGUI::Window {
public:
    // Reads "entitydefs.xml" and the eaten records, and hands the records to the
    // player changes.
    GameWindow();
    ~GameWindow() override;

    // Never null while the screen exists.
    EatenEntities* getEatenEntities() { return eatenEntities_.get(); }
    EatenTally* getEatenTally() { return &eatenTally_; }
    EntityDefs* getEntityDefs() { return entityDefs_.get(); }
    // Null while no level is loaded.
    Entity* getPlayer() { return nullptr; }
    // Seconds of the running level.
    double getElapsed() const { return elapsed_; }
    void setElapsed(double seconds) { elapsed_ = seconds; }

private:
    // The records point into the definitions, so they are deleted first.
    std::unique_ptr<EntityDefs> entityDefs_;
    std::unique_ptr<EatenEntities> eatenEntities_;
    EatenTally eatenTally_;
    double elapsed_ = 0.0;
};
