#pragma once
// Temporary stand-in for the shape drawer: solid rectangles straight through the
// renderer. Replaced by the drawer built on pictures.

class ShapeDrawer {
public:
    static ShapeDrawer* instance();
    static void destroyInstance();

    void fillRect(double x1, double y1, double x2, double y2, double r, double g, double b, double a);
};
