/*
 * Builds a colour from hex text by having parseHexColour fill its three channels.
 */
#include "framework/colour.h"

#include "framework/colour_conversion.h"

Colour::Colour(const std::string& text)
{
    parseHexColour(text, r, g, b);
}
