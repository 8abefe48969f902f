/*
 * Compares each recorded step with the input still held and sends only the differences, while the
 * mouse motion is replaced on every step. Keys and buttons reach the engine or input manager first
 * and the target window second. The motion waits in two file-level variables until the engine asks
 * for it.
 */
#include "gameplay/play/replay_feed.h"

#include "backend/engine_event.h"
#include "backend/engine_input.h"
#include "framework/ui/event.h"
#include "framework/ui/input.h"
#include "framework/ui/window.h"

#include <algorithm>

namespace {

// Kept outside the class because the engine calls a plain function, which has no feed object to
// read from.
int fedMotionX = 0;
int fedMotionY = 0;

std::uint32_t fedMotion(int* x, int* y)
{
    *x = fedMotionX;
    *y = fedMotionY;
    return 0;
}

// The search needs sorted keys; readKeys sorts those of a recording.
bool holds(const std::vector<int>& keys, int key)
{
    return std::binary_search(keys.begin(), keys.end(), key);
}

} // namespace

ReplayFeed::ReplayFeed(OGUI::Window& target) : target_(target)
{
    fedMotionX = fedMotionY = 0;
    KInput::setRelativeMotionSource(&fedMotion);
}

ReplayFeed::~ReplayFeed()
{
    // An empty step releases whatever is held and zeroes the motion.
    feed(ReplayStep());
    KInput::setRelativeMotionSource(nullptr);
}

void ReplayFeed::feed(const ReplayStep& step)
{
    fedMotionX = step.motionX;
    fedMotionY = step.motionY;
    pressKeys(step.keys);
    pressButtons(step.buttons);
}

void ReplayFeed::pressKeys(const std::vector<int>& keys)
{
    // Releases go out before presses. From keys 4 and 7 to 7 and 9, key 4 goes up, 9 goes down and
    // 7 sends nothing.
    for (int key : held_.keys) {
        if (!holds(keys, key))
            sendKey(key, false);
    }
    for (int key : keys) {
        if (!holds(held_.keys, key))
            sendKey(key, true);
    }
    held_.keys = keys;
}

void ReplayFeed::pressButtons(int buttons)
{
    // Only the bits that differ remain, so a button held over several steps is pressed once.
    const int changed = buttons ^ held_.buttons;
    if (changed & ReplayStep::kLeftButton) {
        const bool down = buttons & ReplayStep::kLeftButton;
        if (down)
            Input::instance()->queueMouseDown();
        else
            Input::instance()->queueMouseUp();
        sendButton(OGUI::ButtonLeft, down);
    }
    if (changed & ReplayStep::kRightButton) {
        const bool down = buttons & ReplayStep::kRightButton;
        if (down)
            Input::instance()->rightButtonDown();
        else
            Input::instance()->rightButtonUp();
        sendButton(OGUI::ButtonRight, down);
    }
    held_.buttons = buttons;
}

void ReplayFeed::sendKey(int key, bool down)
{
    EngineEvent record;
    record.type = down ? EngineEvent::KeyDown : EngineEvent::KeyUp;
    record.key = Input::engineKeyFor(key);
    // Set before the event, so a handler that asks for the key's state finds it already changed.
    KInput::setKeyState(record.key, down);
    const OGUI::Event event(&record);
    target_.handleEvent(&event);
}

void ReplayFeed::sendButton(int button, bool down)
{
    EngineEvent record;
    record.type = down ? EngineEvent::ButtonDown : EngineEvent::ButtonUp;
    record.button = button;
    const OGUI::Event event(&record);
    target_.handleEvent(&event);
}
