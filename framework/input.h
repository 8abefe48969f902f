#pragma once
// Temporary stand-in for the input manager: the queries the application manager
// and the main loop need, over the engine's input. Replaced by the full input
// manager with pads and the remap table.
#include <deque>

class Input {
public:
    static Input* instance();
    static void destroy();

    static int findKey(int engineKey);

    void update();
    bool isKeyDown(int key) const;
    int getMouseX() const;
    int getMouseY() const;
    bool isLeftButtonDown() const { return leftButton_; }
    bool isRightButtonDown() const { return rightButton_; }
    void queueMouseDown() { leftQueue_.push_back(true); }
    void queueMouseUp() { leftQueue_.push_back(false); }
    void rightButtonDown() { rightButton_ = true; }
    void rightButtonUp() { rightButton_ = false; }
    void hideSystemCursor();
    void showSystemCursor();
    void openController(int pad);

private:
    std::deque<bool> leftQueue_;
    bool leftButton_ = false;
    bool rightButton_ = false;
};
