#include "content/tool/coverage.h"

#include "content/tool/cairo_handles.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr double quarterTurn = 1.5707963267948966;
constexpr double fullTurn = 4 * quarterTurn;

bool finite(Vec2 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

bool finite(const std::vector<Vec2>& points)
{
    return std::all_of(points.begin(), points.end(), [](Vec2 p) { return finite(p); });
}

// Cairo refuses a transformation with a zero or endless scale by stopping all
// drawing on the context, so such shapes are left out before they reach it.
bool placeable(const Shape& s)
{
    return finite(s.centre) && std::isfinite(s.angle);
}

// The outline of an ellipse, built in its turned and stretched frame; the frame is
// dropped again so that a stroke along it keeps an even width.
void ellipsePath(cairo_t* cr, const Shape& s)
{
    cairo_save(cr);
    cairo_translate(cr, s.centre.x, s.centre.y);
    cairo_rotate(cr, s.angle);
    cairo_scale(cr, s.half.x, s.half.y);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, fullTurn);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Cairo's arc of radius 0 is a sharp corner.
void roundRectPath(cairo_t* cr, const Shape& s)
{
    const double hx = s.half.x, hy = s.half.y;
    const double r = std::clamp<double>(s.corner, 0, std::min(hx, hy));
    cairo_save(cr);
    cairo_translate(cr, s.centre.x, s.centre.y);
    cairo_rotate(cr, s.angle);
    cairo_new_sub_path(cr);
    cairo_arc(cr, hx - r, -hy + r, r, -quarterTurn, 0);
    cairo_arc(cr, hx - r, hy - r, r, 0, quarterTurn);
    cairo_arc(cr, -hx + r, hy - r, r, quarterTurn, 2 * quarterTurn);
    cairo_arc(cr, -hx + r, -hy + r, r, 2 * quarterTurn, 3 * quarterTurn);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void pointsPath(cairo_t* cr, const std::vector<Vec2>& points, bool closed)
{
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i)
        cairo_line_to(cr, points[i].x, points[i].y);
    if (points.size() == 1)
        cairo_line_to(cr, points[0].x, points[0].y); // a dot: Cairo caps a zero-length line round
    if (closed)
        cairo_close_path(cr);
}

// Replaces the laid path by the band of every point within width / 2 of it: one
// round-capped stroke per straight piece of the flattened path, all filled together.
// Stroking the path whole would leave holes wherever the band is wider than a
// curve is tight.
void strokeBand(cairo_t* cr, float width)
{
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    cairo_new_path(cr);
    Vec2 start, at;
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_t& step = flat->data[i];
        const Vec2 p = step.header.type == CAIRO_PATH_CLOSE_PATH ? start
                                                                 : Vec2{static_cast<float>(flat->data[i + 1].point.x),
                                                                        static_cast<float>(flat->data[i + 1].point.y)};
        if (step.header.type == CAIRO_PATH_MOVE_TO) {
            start = p;
        } else {
            cairo_move_to(cr, at.x, at.y);
            cairo_line_to(cr, p.x, p.y);
        }
        at = p;
    }
    cairo_path_destroy(flat);
    if (!(width > 0)) {
        cairo_new_path(cr);
        return;
    }
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Fills the laid path, then grows it by the band along its edge or shrinks it by
// erasing that band.
void fillClosed(cairo_t* cr, float grow, cairo_fill_rule_t rule)
{
    cairo_set_fill_rule(cr, rule);
    cairo_fill_preserve(cr);
    if (grow == 0) {
        cairo_new_path(cr);
        return;
    }
    cairo_save(cr);
    if (grow < 0)
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    strokeBand(cr, 2 * std::fabs(grow));
    cairo_restore(cr);
}

CairoPattern coverageMask(cairo_t* cr, const Shape& shape, float grow);

// Draws the shape, grown by `grow` in all (its own inflate included), in opaque ink
// onto the alpha group being built.
void addShape(cairo_t* cr, const Shape& s, float grow)
{
    switch (s.kind) {
    case ShapeKind::Ellipse:
        if (placeable(s) && finite(s.half) && s.half.x > 0 && s.half.y > 0) {
            ellipsePath(cr, s);
            fillClosed(cr, grow, CAIRO_FILL_RULE_WINDING);
        }
        break;
    case ShapeKind::RoundRect:
        if (placeable(s) && finite(s.half) && std::isfinite(s.corner) && s.half.x > 0 && s.half.y > 0) {
            roundRectPath(cr, s);
            fillClosed(cr, grow, CAIRO_FILL_RULE_WINDING);
        }
        break;
    case ShapeKind::Polygon:
        if (s.points.size() >= 3 && finite(s.points)) {
            pointsPath(cr, s.points, true);
            fillClosed(cr, grow, CAIRO_FILL_RULE_EVEN_ODD);
        }
        break;
    case ShapeKind::Polyline:
        if (!s.points.empty() && finite(s.points)) {
            pointsPath(cr, s.points, false);
            strokeBand(cr, s.thickness + 2 * grow);
        }
        break;
    case ShapeKind::Ring:
        if (placeable(s) && s.half.x >= 0 && std::isfinite(s.half.x)) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, s.centre.x, s.centre.y, s.half.x, 0, fullTurn);
            strokeBand(cr, s.thickness + 2 * grow);
        }
        break;
    case ShapeKind::Union:
        // Each part on its own mask: a part that shrinks must not erase its neighbours.
        for (const Shape& part : s.parts) {
            const CairoPattern mask = coverageMask(cr, part, grow);
            cairo_mask(cr, mask.get());
        }
        break;
    }
}

CairoPattern coverageMask(cairo_t* cr, const Shape& shape, float grow)
{
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    cairo_new_path(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    addShape(cr, shape, shape.inflate + grow);
    return CairoPattern(cairo_pop_group(cr));
}

} // namespace

void paintCoverage(cairo_t* cr, const Shape& shape, float grow)
{
    const CairoPattern mask = coverageMask(cr, shape, grow);
    cairo_mask(cr, mask.get());
}

} // namespace art
