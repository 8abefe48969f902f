/*
 * Draws each item in one of two styles. drawItem first drops items reserved for the other set,
 * then hands over to drawNew, which builds a gradient from the finish and may lay a shadow, or to
 * drawOld, which uses only the plain colour. Both share rimWidth and rimColour, and both multiply
 * the rim by the look's scale.
 */
#include "content/tool/style.h"

namespace art {

namespace {

constexpr Vec2 shadowOffset{0.8f, 1.6f};
constexpr float shadowSoftness = 1.8f;
constexpr float shadowStrength = 0.35f;

// Gradients are placed by the shape's bounding box, so they stretch with the item.
Paint newFill(const Look& look, Box box)
{
    const Rgba c = look.colour;
    const float size = std::max(box.width(), box.height());
    switch (look.finish) {
    case Finish::Gloss:
        return linear({box.x1, box.y1}, lighter(c, 0.45f), {box.x1, box.y2}, darker(c, 0.16f));
    case Finish::Satin:
        return linear({box.x1, box.y1}, lighter(c, 0.35f), {box.x1, box.y2}, darker(c, 0.05f));
    case Finish::Dome: {
        // For a ball 100 across, the light sits at (32, 28) and the gradient ends 85 away, just
        // past the ball's farthest point at about 78, so the shading runs over the whole ball.
        const Vec2 light{box.x1 + box.width() * 0.32f, box.y1 + box.height() * 0.28f};
        return radial(light, size * 0.85f, lighter(c, 0.55f), darker(c, 0.22f));
    }
    case Finish::Glow:
        // The fade ends at half the longer side. On a long shape the near edges cut it off before
        // it has reached zero.
        return radial(box.centre(), size / 2, c, withAlpha(c, 0));
    case Finish::Hollow:
        return radial(box.centre(), size / 2, withAlpha(c, c.a * 0.25f), c);
    case Finish::Flat:
        break;
    }
    return solid(c);
}

Rgba rimColour(const Look& look, ArtSet set)
{
    // A rim colour set in the look wins in both sets; the derived shade is deeper in the old one.
    if (look.rim)
        return *look.rim;
    return darker(look.colour, set == ArtSet::New ? 0.5f : 0.8f);
}

void drawNew(const Target& target, const Item& item)
{
    const Look& look = item.look;
    const float rim = look.outline ? rimWidth(ArtSet::New) * look.scale : 0;
    if (look.shadow) {
        Shape silhouette = item.shape;
        // The rim lies outside the shape's edge, so the shadow is cast by the shape grown by that
        // much. The growth goes into a copy, because the item is drawn afterwards at its own size.
        silhouette.inflate += rim;
        shadowShape(target, silhouette, shadowOffset * look.scale, shadowSoftness * look.scale,
                    {0.05f, 0.07f, 0.12f, shadowStrength * look.colour.a});
    }
    const Paint fill = newFill(look, bounds(item.shape));
    if (look.outline)
        fillWithRim(target, item.shape, fill, rim, solid(rimColour(look, ArtSet::New)));
    else
        fillShape(target, item.shape, fill);
}

void drawOld(const Target& target, const Item& item)
{
    const Look& look = item.look;
    if (look.outline)
        fillWithRim(target, item.shape, solid(look.colour), rimWidth(ArtSet::Old) * look.scale,
                    solid(rimColour(look, ArtSet::Old)));
    else
        fillShape(target, item.shape, solid(look.colour));
}

} // namespace

const char* folderName(ArtSet set)
{
    return set == ArtSet::New ? "newgraphics" : "oldgraphics";
}

float rimWidth(ArtSet set)
{
    return set == ArtSet::New ? 1.2f : 2.0f;
}

void drawItem(const Target& target, const Item& item, ArtSet set)
{
    if ((item.look.only == Only::New && set != ArtSet::New) || (item.look.only == Only::Old && set != ArtSet::Old))
        return;
    if (set == ArtSet::New)
        drawNew(target, item);
    else
        drawOld(target, item);
}

void drawItems(const Target& target, const std::vector<Item>& items, ArtSet set)
{
    for (const Item& item : items)
        drawItem(target, item, set);
}

} // namespace art
