/*
 * Asks the owning gallery to refresh its page once a transition ends hidden; one that ends visible
 * asks for nothing.
 */
#include "screens/gallery/gallery_sub_window.h"

#include "screens/gallery/entity_gallery.h"

SubWindow::SubWindow(EntityGallery* owner) : owner_(owner)
{
}

SubWindow::~SubWindow() = default;

void SubWindow::onTransitionFinished(bool visibleAtEnd)
{
    OGUI::Window::onTransitionFinished(visibleAtEnd);
    if (!visibleAtEnd && owner_)
        owner_->refreshPage();
}
