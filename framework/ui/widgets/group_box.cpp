#include "framework/ui/widgets/group_box.h"

#include "framework/gfx/shape_drawer.h"

namespace OGUI {

GroupBox::GroupBox() : client_(new Window())
{
    client_->setRelativePositionFlags(false, false);
    client_->setRelativeSizeFlags(false, false);
    // The client is the box's own child; this class's addChild would hand it to itself.
    Window::addChild(client_);
}

GroupBox::~GroupBox()
{
    // The client leaves this box's lists through removeChild while it is deleted.
    delete client_;
    client_ = nullptr;
}

void GroupBox::update()
{
    Window::update();
    client_->setWidth(width_ - 2);
    client_->setHeight(height_ - 2);
    client_->setMargin(1, 1);
}

void GroupBox::draw()
{
    ShapeDrawer::instance()->drawRect(getScreenLeft(), getScreenTop(), getScreenRight(), getScreenBottom(), 1, 1, 1,
                                      getEffectiveAlpha());
    Window::draw();
}

void GroupBox::addChild(Window* w)
{
    client_->addChild(w);
}

void GroupBox::removeChild(Window* w)
{
    if (w && client_ && w != client_ && w->getParent() == client_) {
        client_->removeChild(w);
        return;
    }
    Window::removeChild(w);
}

} // namespace OGUI
