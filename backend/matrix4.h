#pragma once
// A 4x4 float matrix in column-major order: elements 12 and 13 hold the x and y
// translation. Text drawing hands one to the window as its view.

class Matrix4 {
public:
    Matrix4() { setIdentity(); }

    void setIdentity() { setScale(1.0f, 1.0f, 1.0f); }

    void setScale(float sx, float sy, float sz)
    {
        for (float& v : m)
            v = 0.0f;
        m[0] = sx;
        m[5] = sy;
        m[10] = sz;
        m[15] = 1.0f;
    }

    float& operator[](int i) { return m[i]; }
    float operator[](int i) const { return m[i]; }
    const float* data() const { return m; }

    float m[16];
};
