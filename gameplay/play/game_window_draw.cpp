// Drawing the level under the heads-up windows, and the keys that pause.
#include "gameplay/play/game_window.h"

#include "framework/gfx/view_transform.h"
#include "framework/ui/event.h"
#include "framework/ui/key_index.h"
#include "world/camera/camera.h"
#include "world/entity_list/entity_list.h"
#include "world/particles/particle_pool.h"
#include "world/tiles/tile_layers.h"

#include <algorithm>
#include <iterator>

namespace {

const int kPauseKeys[] = {keyIndex(KeySpace), keyIndex(KeyEscape), keyIndex(engineLetterKey('P'))};

bool isPauseKey(int key)
{
    return std::find(std::begin(kPauseKeys), std::end(kPauseKeys), key) != std::end(kPauseKeys);
}

} // namespace

void GameWindow::draw()
{
    // Camera, tiles and entities come with a level load, so before the first one only the window
    // itself is drawn. The particles need no test: the constructor makes them.
    if (isVisible() && camera_ && tileLayers_ && entityList_) {
        const int width = displayWidth();
        const int height = displayHeight();
        ViewTransform view;
        // The entities get the same camera and display size as this view, so they line up with the
        // tiles.
        view.setup(*camera_, 1.0, 1.0, 0, 0, width, height);
        tileLayers_->drawBack(view);
        entityList_->drawAll(camera_.get(), 0, 0, width, height);
        particles_->drawAll(&view);
        tileLayers_->drawFront(view);
    }
    OGUI::Window::draw();
}

void GameWindow::handleEvent(const OGUI::Event* e)
{
    // A pause key still reaches the base class afterwards; a null event skips only this test.
    if (e && e->type == OGUI::EventKeyDown && isPauseKey(e->key))
        pauseGame();
    OGUI::Window::handleEvent(e);
}
