/*
 * Draws an entity with whatever it is digesting, and places the window's view around it. Drawing
 * sets up the sprite afresh from the entity's state each time, then hands it the view. Victims go
 * through the same draw, so nested ones are handled by recursion. Placing the view is separate and
 * works from the position, the screen size and the world's bounds.
 */
#include "world/entities/entity.h"

#include "framework/gfx/sprite.h"
#include "framework/gfx/view_transform.h"
#include "framework/ui/window.h"
#include "framework/ui/window_host.h"
#include "world/host/world_host.h"

#include <algorithm>

// Since draw calls this each time, a tint set on the sprite beforehand does not survive into the
// picture.
void Entity::resetColour()
{
    if (!sprite_ || !def_)
        return;
    const EntityColour& colour = def_->colour;
    sprite_->setColour(static_cast<float>(colour.r), static_cast<float>(colour.g), static_cast<float>(colour.b),
                       static_cast<float>(colour.a));
}

void Entity::getEffectColour(float& r, float& g, float& b, float& a)
{
    r = static_cast<float>(effectColour_.r);
    g = static_cast<float>(effectColour_.g);
    b = static_cast<float>(effectColour_.b);
    a = static_cast<float>(effectColour_.a);
}

// Tests the square of half-width radius_ around the position, and touching counts as visible. With
// the view's left at 100 and a radius of 10, x = 90 is visible and x = 89 is not.
bool Entity::isVisibleIn(const ViewTransform& view) const
{
    const double r = radius_;
    return !(view.getLeft() > position_.x + r || position_.x - r > view.getRight() || view.getTop() > position_.y + r ||
             position_.y - r > view.getBottom());
}

// What it is digesting is drawn first, under it, even when the eater itself is off
// screen: a victim may still stick out into view.
void Entity::draw(const ViewTransform* view)
{
    if (!view)
        return;
    const bool visible = isVisibleIn(*view);
    drawEaten(view);
    if (!sprite_ || !visible)
        return;
    sprite_->setShadow(shadowOn_, shadowDx_, shadowDy_);
    resetColour();
    sprite_->setAdditive(false);
    sprite_->setPosition(position_);
    sprite_->setAngle(angle_);
    sprite_->draw(*view);
}

void Entity::drawEaten(const ViewTransform* view)
{
    for (Entity* victim : digesting_)
        victim->draw(view);
}

void Entity::centerViewOn()
{
    OGUI::Window* window = game_->getWindow();
    if (!window)
        return;
    const double screenWidth = OGUI::Window::host()->screenWidth();
    const double screenHeight = OGUI::Window::host()->screenHeight();
    // The low edges are clamped first, then the high ones, shifting the opposite edge to keep the
    // screen's size. In a world from -1000 to 1000 with an 800-wide screen, x = 900 gives 500 to
    // 1300, then 200 to 1000.
    double left = std::max(position_.x - screenWidth / 2, game_->getWorldMinX());
    double top = std::max(position_.y - screenHeight / 2, game_->getWorldMinY());
    double right = left + screenWidth;
    double bottom = top + screenHeight;
    if (right > game_->getWorldMaxX()) {
        right = game_->getWorldMaxX();
        left = right - screenWidth;
    }
    if (bottom > game_->getWorldMaxY()) {
        bottom = game_->getWorldMaxY();
        top = bottom - screenHeight;
    }
    // A level smaller than the screen is centred in it.
    if (screenWidth > game_->getLevelWidth()) {
        // Replaces the clamped edges, which cannot both fit here. An 800-wide screen over a
        // 600-wide level shows -400 to 400, wherever the entity is.
        left = -screenWidth / 2;
        right = screenWidth / 2;
    }
    if (screenHeight > game_->getLevelHeight()) {
        top = -screenHeight / 2;
        bottom = screenHeight / 2;
    }
    window->setVirtualLeft(left);
    window->setVirtualTop(top);
    window->setVirtualRight(right);
    window->setVirtualBottom(bottom);
}
