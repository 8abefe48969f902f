#pragma once
// A two-dimensional vector of doubles in screen orientation: y grows downward, and
// angles are degrees counter-clockwise as seen on the screen (90 points toward -y).

class Vector2 {
public:
    double x = 0.0;
    double y = 0.0;

    Vector2() = default;
    Vector2(double x, double y) : x(x), y(y) {}

    double getX() const { return x; }
    double getY() const { return y; }
    void setX(double value) { x = value; }
    void setY(double value) { y = value; }
    void set(double newX, double newY)
    {
        x = newX;
        y = newY;
    }

    Vector2 operator+(const Vector2& v) const { return Vector2(x + v.x, y + v.y); }
    Vector2 operator-(const Vector2& v) const { return Vector2(x - v.x, y - v.y); }
    Vector2 operator*(double k) const { return Vector2(x * k, y * k); }
    Vector2 operator/(double k) const { return Vector2(x / k, y / k); }
    Vector2& operator+=(const Vector2& v);
    Vector2& operator-=(const Vector2& v);
    Vector2& operator*=(double k);
    Vector2& operator/=(double k);

    double length() const;
    double lengthSquared() const;
    // [-180, 180]; (-1, 0) gives -180 because the negated +0 is -0.
    double angle() const;
    void setPolar(double length, double degrees);
    // Keeps the direction; a zero vector points along +x afterwards.
    void setLength(double length);
    void setAngle(double degrees);
    // Vectors no longer than 0.0001 become (0, 0) instead of blowing up.
    void normalise();
    // Counter-clockwise on screen.
    void rotate(double degrees);
    void clampLength(double min, double max);
};
