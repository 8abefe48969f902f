#pragma once
// One page of the gallery. When it has slid out of sight it has the gallery load the
// pictures of the page coming in, so they are ready before that page slides in.
#include "framework/ui/window.h"

class EntityGallery;

class SubWindow : public OGUI::Window {
public:
    // owner (not owned) outlives its pages.
    explicit SubWindow(EntityGallery* owner);
    ~SubWindow() override;

    void onTransitionFinished(bool visibleAtEnd) override;

private:
    EntityGallery* owner_;
};
