/*
 * Serves keyboard and mouse state from the engine through one object, created on first use and
 * deleted by destroy(). Left clicks are queued as they arrive and update() applies one per call,
 * so a press and a release that arrive together still show as two separate states.
 */
#include "framework/input.h"

#include "backend/engine_input.h"
#include "backend/kptk.h"

#include <memory>

namespace {
std::unique_ptr<Input> theInput;
}

Input* Input::instance()
{
    if (!theInput)
        theInput = std::make_unique<Input>();
    return theInput.get();
}

void Input::destroy()
{
    theInput.reset();
}

// Engine key 88 moves to index 101 and isKeyDown() maps it back, so index 88 itself reports up.
// Apart from kNoKey, values outside 0 to 99 give -1.
int Input::findKey(int engineKey)
{
    if (engineKey == 88)
        return 101;
    if (engineKey == KInput::kNoKey)
        return 100;
    return engineKey >= 0 && engineKey <= 99 ? engineKey : -1;
}

void Input::update()
{
    // Old clicks are dropped when the game was not updating.
    if (leftQueue_.size() > 6)
        leftQueue_.clear();
    if (!leftQueue_.empty()) {
        leftButton_ = leftQueue_.front();
        leftQueue_.pop_front();
    }
}

bool Input::isKeyDown(int key) const
{
    if (key == 101)
        return KInput::isKeyDown(88);
    if (key < 0 || key > 99 || key == 88)
        return false;
    return KInput::isKeyDown(key);
}

int Input::getMouseX() const
{
    return KInput::getMouseX();
}

int Input::getMouseY() const
{
    return KInput::getMouseY();
}

void Input::hideSystemCursor()
{
    KInput::hideMouseCursor();
}

void Input::showSystemCursor()
{
    KInput::showMouseCursor();
}

void Input::openController(int pad)
{
    KPTK::logText("joyName: %s", KInput::controllerTypeName(pad).c_str());
    KPTK::logText("companyName: %s", KInput::controllerCompanyName(pad).c_str());
}
