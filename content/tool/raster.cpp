#include "content/tool/raster.h"

#include "content/tool/blur.h"
#include "content/tool/coverage.h"

#include <cmath>

namespace art {

namespace {

// Room around a shape's box for its anti-aliased edge.
constexpr float edgeMargin = 2;

// Narrows drawing to `area` (in shape space) as well as the target's clip, which
// also keeps Cairo's masks and groups as small as what is drawn.
void clipTo(cairo_t* cr, Box area)
{
    const bool usable = std::isfinite(area.x1) && std::isfinite(area.y1) && std::isfinite(area.x2) &&
                        std::isfinite(area.y2) && area.x2 > area.x1 && area.y2 > area.y1;
    if (!usable)
        area = {}; // nothing to draw, and nothing Cairo could not hold
    cairo_rectangle(cr, area.x1, area.y1, area.width(), area.height());
    cairo_clip(cr);
}

Box intersect(Box a, Box b)
{
    return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

} // namespace

Target::Target(Canvas& canvas, int clipX1, int clipY1, int clipX2, int clipY2, Vec2 origin)
    : context_(cairo_create(canvas.surface())),
      clip_{static_cast<float>(clipX1), static_cast<float>(clipY1), static_cast<float>(clipX2),
            static_cast<float>(clipY2)},
      origin_(origin)
{
    cairo_t* cr = context_.get();
    clipTo(cr, clip_);
    cairo_translate(cr, origin.x, origin.y);
}

Target wholeCanvas(Canvas& canvas)
{
    return {canvas, 0, 0, canvas.width(), canvas.height(), {0, 0}};
}

void fillShape(const Target& target, const Shape& shape, const Paint& paint)
{
    cairo_t* cr = target.context();
    const CairoPattern source = makePattern(paint);
    cairo_save(cr);
    clipTo(cr, bounds(shape).grown(edgeMargin));
    cairo_set_source(cr, source.get());
    paintCoverage(cr, shape);
    cairo_restore(cr);
}

void fillWithRim(const Target& target, const Shape& shape, const Paint& paint, float rimWidth, const Paint& rim)
{
    cairo_t* cr = target.context();
    const CairoPattern fill = makePattern(paint), outline = makePattern(rim);
    cairo_save(cr);
    clipTo(cr, bounds(shape).grown(rimWidth + edgeMargin));
    // Built apart and laid on in one blend: the grown shape in the outline's colour,
    // then the fill put in its place by its own coverage.
    cairo_push_group(cr);
    cairo_set_source(cr, outline.get());
    paintCoverage(cr, shape, rimWidth);
    cairo_set_source(cr, fill.get());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    paintCoverage(cr, shape);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

void shadowShape(const Target& target, const Shape& shape, Vec2 offset, float softness, Rgba colour)
{
    const float reach = static_cast<float>(blurReach(softness)) + edgeMargin;
    // In canvas pixels: the moved shape and as far as its blur spreads, but no
    // further than the blur can carry anything into the clip.
    const Vec2 at = target.origin() + offset;
    const Box area = intersect(bounds(shape).moved(at).grown(reach), target.clip().grown(reach));
    if (!(area.x2 > area.x1 && area.y2 > area.y1))
        return;
    const int x1 = static_cast<int>(std::floor(area.x1)), y1 = static_cast<int>(std::floor(area.y1));
    const int x2 = static_cast<int>(std::ceil(area.x2)), y2 = static_cast<int>(std::ceil(area.y2));
    const CairoSurface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, x2 - x1, y2 - y1));
    {
        const CairoContext m(cairo_create(mask.get()));
        cairo_translate(m.get(), at.x - x1, at.y - y1);
        cairo_set_source_rgba(m.get(), 0, 0, 0, 1);
        paintCoverage(m.get(), shape);
    }
    blurAlpha(mask.get(), softness);
    cairo_t* cr = target.context();
    cairo_save(cr);
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
    cairo_mask_surface(cr, mask.get(), x1 - target.origin().x, y1 - target.origin().y);
    cairo_restore(cr);
}

} // namespace art
