#pragma once
// Hands one recorded step of input to the game the way the window's event pump and the
// input manager would: held keys into the engine's key states, the mouse's motion into
// the engine's relative reading, the left button into the input manager's click queue,
// and every change as an event to the window that has the focus. Nothing touches the
// goo itself, so a replay goes through the same steering a player's hands do.
//
// One feed at a time: the engine reads relative motion through a plain function.
#include "gameplay/play/replay_recording.h"

namespace OGUI {
class Window;
} // namespace OGUI

class ReplayFeed {
public:
    // Events go to target; it must outlive the feed.
    explicit ReplayFeed(OGUI::Window& target);
    // Lets go of every key and button still held, and gives the engine back its own
    // reading of the mouse.
    ~ReplayFeed();

    ReplayFeed(const ReplayFeed&) = delete;
    ReplayFeed& operator=(const ReplayFeed&) = delete;

    // Before the input manager's update of the step.
    void feed(const ReplayStep& step);

private:
    void pressKeys(const std::vector<int>& keys);
    void pressButtons(int buttons);
    void sendKey(int key, bool down);
    void sendButton(int button, bool down);

    OGUI::Window& target_;
    ReplayStep held_;
};
