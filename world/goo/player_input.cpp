/*
 * Answers questions about keys, mouse and pads through one replaceable object. With nothing
 * installed, callers get a stateless adapter that passes each question to the framework's Input
 * singleton. Installing only swaps a pointer that current() reads afresh, so a change shows at the
 * next current(), while a pointer kept from earlier still leads to the earlier input.
 */
#include "world/goo/player_input.h"

#include "framework/ui/input.h"

namespace {

class ManagerInput : public PlayerInput {
public:
    bool isKeyDown(int key) override { return Input::instance()->isKeyDown(key); }
    int getMouseMotionX() override { return Input::instance()->getMouseMotionX(); }
    int getMouseMotionY() override { return Input::instance()->getMouseMotionY(); }
    int getMouseX() override { return Input::instance()->getMouseX(); }
    int getMouseY() override { return Input::instance()->getMouseY(); }
    bool isLeftButtonDown() override { return Input::instance()->isLeftButtonDown(); }
    bool isRightButtonDown() override { return Input::instance()->isRightButtonDown(); }
    double getStickX(int pad) override { return Input::instance()->getStickX(pad); }
    double getStickY(int pad) override { return Input::instance()->getStickY(pad); }
    bool isPadButtonDown(int pad, int button) override { return Input::instance()->isPadButtonDown(pad, button); }
    int padLeftButton(int pad) override { return Input::instance()->padLeftButton(pad); }
    int padRightButton(int pad) override { return Input::instance()->padRightButton(pad); }
    int padUpButton(int pad) override { return Input::instance()->padUpButton(pad); }
    int padDownButton(int pad) override { return Input::instance()->padDownButton(pad); }
};

// The slot is a local static, so it is ready even when install() runs during another file's static
// initialisation. It is a bare pointer: replacing an input does not delete it.
PlayerInput*& installedInput()
{
    static PlayerInput* input = nullptr;
    return input;
}

} // namespace

void PlayerInput::install(PlayerInput* input)
{
    installedInput() = input;
}

PlayerInput* PlayerInput::current()
{
    static ManagerInput manager;
    PlayerInput* input = installedInput();
    return input ? input : &manager;
}
