#pragma once
// The game's own mouse pointer: an arrow, a hand over buttons and a caret over text
// inputs, drawn last in every frame when the player chose the custom cursor.

class ImageMap;

class MouseCursor {
public:
    enum Kind { Arrow = 0, Hand = 1, Caret = 2 };

    // Looks the three pointer maps up in the image map registry.
    MouseCursor();

    // Whether the player chose the custom cursor; without a query it is off. The
    // application points it at the options.
    static void setCustomCursorQuery(bool (*query)());

    void draw();
    // The pointer picture for this frame; a kind other than the three draws nothing.
    void setKind(int kind) { kind_ = kind; }
    int getKind() const { return kind_; }
    void setPosition(int x, int y)
    {
        x_ = x;
        y_ = y;
    }
    int getX() const { return x_; }
    int getY() const { return y_; }
    void hide() { visible_ = false; }
    void show() { visible_ = true; }
    bool isVisible() const { return visible_; }

private:
    // The pixel of each picture that sits on the pointer position.
    struct HotSpot {
        int x, y;
    };
    static constexpr int kindCount = 3;

    bool visible_ = true;
    int x_ = 0;
    int y_ = 0;
    HotSpot hotSpots_[kindCount] = {{0, 0}, {12, 1}, {7, 6}};
    ImageMap* maps_[kindCount] = {};
    int cells_[kindCount] = {0, 0, 0};
    int kind_ = Arrow;
};
