#pragma once
// Temporary stand-in for the drawn mouse cursor; keeps its position and kind.

class MouseCursor {
public:
    void setKind(int kind) { kind_ = kind; }
    int getKind() const { return kind_; }
    void setPosition(int x, int y)
    {
        x_ = x;
        y_ = y;
    }
    void hide() { hidden_ = true; }
    void show() { hidden_ = false; }
    void draw() {}

private:
    int kind_ = 0;
    int x_ = 0, y_ = 0;
    bool hidden_ = false;
};
