#pragma once
// An RGBA colour from six hexadecimal digits "rrggbb", as the art and layout files
// give them; channels run from 0 to 1.
#include <string>

struct Colour {
    // Opaque black.
    Colour() = default;
    // Missing digits of a short text count 0; alpha is 1.
    explicit Colour(const std::string& text);

    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};
