// One description, two looks. A picture is a list of items, each a shape with a
// colour and a finish; the art set decides how that becomes pixels. The new set is
// glossy (gradients, thin rims, soft drop shadows); the old set is classic (flat
// colours, thick dark outlines, no shadows).
#pragma once

#include "content/tool/colour.h"
#include "content/tool/raster.h"
#include "content/tool/shape.h"

#include <optional>
#include <vector>

namespace art {

enum class ArtSet { New, Old };

// The folder below graphics/ that holds a set's pictures.
const char* folderName(ArtSet set);
// Width of the outline drawn just outside an outlined item's edge.
float rimWidth(ArtSet set);

enum class Finish {
    Gloss,  // light at the top, deeper at the bottom
    Satin,  // the same, gently, for large calm surfaces
    Dome,   // lit from the upper left, like a ball
    Glow,   // bright centre fading out to the edge
    Hollow, // faint centre, strong edge, like a soap bubble
    Flat,   // one colour in both sets
};

enum class Only { Both, New, Old };

struct Look {
    Rgba colour;
    Finish finish = Finish::Gloss;
    bool outline = true;
    bool shadow = false;
    Only only = Only::Both;
    std::optional<Rgba> rim = std::nullopt; // outline colour; by default a deep shade of `colour`
    // Rims and shadows are set for pictures of about 32 pixels; a picture drawn larger
    // and shown smaller needs them this many times as wide to keep their weight.
    float scale = 1;

    // Chained tweaks, so art tables read as Look{colour}.as(Finish::Dome).shadowed().
    Look as(Finish f) const
    {
        Look l = *this;
        l.finish = f;
        return l;
    }
    Look bare() const
    {
        Look l = *this;
        l.outline = false;
        return l;
    }
    Look shadowed() const
    {
        Look l = *this;
        l.shadow = true;
        return l;
    }
    Look in(Only set) const
    {
        Look l = *this;
        l.only = set;
        return l;
    }
    Look rimmed(Rgba c) const
    {
        Look l = *this;
        l.rim = c;
        return l;
    }
    Look sized(float s) const
    {
        Look l = *this;
        l.scale = s;
        return l;
    }
};

struct Item {
    Shape shape;
    Look look;
};

void drawItem(const Target& target, const Item& item, ArtSet set);
void drawItems(const Target& target, const std::vector<Item>& items, ArtSet set);

} // namespace art
