#include "gameplay/play/game_window.h"

#include "world/entities/entity_defs.h"

GameWindow::GameWindow()
{
    setName("gamewindow");
    entityDefs_ = std::make_unique<EntityDefs>();
    eatenEntities_ = std::make_unique<EatenEntities>(entityDefs_.get());
    EatenEntities::install(eatenEntities_.get());
}

GameWindow::~GameWindow() = default;
