#pragma once
// A framed panel. Its widgets live in an inner client window one pixel inside the
// frame, so a screen lays them out against the panel's inside, not its outline.
#include "framework/ui/window.h"

namespace OGUI {

class GroupBox : public Window {
public:
    GroupBox();
    ~GroupBox() override;

    void update() override;
    void draw() override;
    // Widgets go into the client and are laid out against it.
    void addChild(Window* w) override;
    // The owner removes what it added to the client the same way it added it.
    void removeChild(Window* w) override;

    Window* getClient() const { return client_; }

protected:
    Window* client_;
};

} // namespace OGUI
