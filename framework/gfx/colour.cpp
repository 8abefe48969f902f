/*
 * Fills a colour's red, green and blue from hexadecimal text.
 */
#include "framework/gfx/colour.h"

#include "framework/core/colour_conversion.h"

Colour::Colour(const std::string& text)
{
    parseHexColour(text, r, g, b);
}
