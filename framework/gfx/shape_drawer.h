#pragma once
// Untextured rectangles, frames, lines, circles and points for widgets, screens and
// debug views, drawn through one picture without texture.

class KGraphicSDL;

class ShapeDrawer {
public:
    // Made on first use.
    static ShapeDrawer* instance();
    // Frees the picture; the application manager calls it before the window goes.
    static void destroyInstance();

    ShapeDrawer();
    ~ShapeDrawer();
    ShapeDrawer(const ShapeDrawer&) = delete;
    ShapeDrawer& operator=(const ShapeDrawer&) = delete;

    // Through the window's world transform; nothing when a <= 0.
    void fillRect(double x1, double y1, double x2, double y2, double r, double g, double b, double a);
    // In window pixels; nothing when a <= 0.
    void drawLine(double x1, double y1, double x2, double y2, double r, double g, double b, double a);
    // The outline as four lines: top, bottom, left, right.
    void drawRect(double x1, double y1, double x2, double y2, double r, double g, double b, double a);
    // The outer rectangle less the inner one, as four filled rectangles.
    void fillFrame(double ox1, double oy1, double ox2, double oy2, double ix1, double iy1, double ix2, double iy2,
                   double r, double g, double b, double a);
    // One horizontal line per row, from cy - radius to cy + radius - 1.
    void fillCircle(int cx, int cy, int radius, double r, double g, double b, double a);
    // Points go to the picture's pixel plot, which the engine does not draw.
    void drawCircle(int cx, int cy, int radius, double r, double g, double b, double a);
    void plotPoint(float x, float y, double r, double g, double b, double a);

private:
    // Null until a window exists to make it with.
    KGraphicSDL* picture();

    KGraphicSDL* picture_ = nullptr;
};
