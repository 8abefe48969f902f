/*
 * Composes two preview canvases from cells looked up by name in the catalogue. A Painter renders
 * each picture once for its art set, then cuts out a cell, tints it and paints it turned and
 * scaled onto the scene. The goo is layered from several such cells, while other creatures show a
 * single cell. A name that is not found is reported on stderr and its sprite left out, so the rest
 * of the scene is still drawn.
 */
#include "content/tool/creature_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace art {

namespace {

constexpr int gap = 12;
constexpr double pi = 3.14159265358979;
const Rgba white = hex(0xffffff);
const Rgba gooGrey{0.7f, 0.7f, 0.7f, 1};

// Points into the catalogue, which must outlive it and stay unchanged. Both pointers are null when
// the lookup failed.
struct Cut {
    const PictureDef* picture = nullptr;
    const CellDef* cell = nullptr;
};

// Searches all pictures in order and takes the first match, so a later cell of the same name is
// never reached.
Cut namedCell(const Catalogue& content, const std::string& name)
{
    for (const PictureDef& picture : content.pictures)
        for (const CellDef& cell : picture.cells)
            if (cell.name == name)
                return {&picture, &cell};
    std::fprintf(stderr, "glom_content: the creature preview has no cell \"%s\"\n", name.c_str());
    return {};
}

// A picture that is found must have at least one cell, since its front is taken unchecked.
Cut firstCellOf(const Catalogue& content, const std::string& map)
{
    for (const PictureDef& picture : content.pictures)
        if (picture.name == map)
            return {&picture, &picture.cells.front()};
    std::fprintf(stderr, "glom_content: the creature preview has no picture \"%s\"\n", map.c_str());
    return {};
}

// The game multiplies a tint into every pixel of a sprite; premultiplied colour takes
// the product as it is. The tint's alpha is laid on when the sprite is drawn.
void tint(Canvas& canvas, Rgba colour)
{
    cairo_surface_t* surface = canvas.surface();
    // Cairo requires a flush before its pixels are touched directly, and the mark_dirty call
    // afterwards so that it notices the change.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const float factor[4] = {colour.b, colour.g, colour.r, 1}; // Cairo's byte order on little-endian
    // Rows are stepped by the stride, which may be larger than width times 4. Factors must lie
    // within 0 to 1 for the product to fit a byte: 200 at 0.7 becomes 140. The fourth factor is 1,
    // so alpha is kept.
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width() * 4; ++x)
            data[y * stride + x] = static_cast<unsigned char>(std::lround(data[y * stride + x] * factor[x % 4]));
    cairo_surface_mark_dirty(surface);
}

// Draws cells as the game's sprites do: centred, turned anticlockwise, scaled with
// filtering and tinted, from pictures drawn once per set.
class Painter {
public:
    Painter(const Catalogue& content, ArtSet set) : content_(content), set_(set) {}

    void draw(cairo_t* cr, Cut cut, Vec2 at, double scale, double degrees, Rgba colour = white)
    {
        if (!cut.cell)
            return;
        const CellDef& c = *cut.cell;
        // The cell is copied to a canvas of its own, so the tint does not reach the cached picture
        // and filtering cannot pull in pixels from neighbouring cells.
        Canvas piece(c.x2 - c.x1, c.y2 - c.y1);
        {
            const CairoContext pc(cairo_create(piece.surface()));
            cairo_set_source_surface(pc.get(), rendered(*cut.picture).surface(), -c.x1, -c.y1);
            cairo_paint(pc.get());
        }
        tint(piece, colour);
        cairo_save(cr);
        // Cairo applies these to the sprite in reverse: it is scaled about its centre, turned,
        // then moved into place. The angle is negated because Cairo's positive turn is clockwise
        // on screen.
        cairo_translate(cr, at.x, at.y);
        cairo_rotate(cr, -degrees * pi / 180);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, piece.surface(), -piece.width() / 2.0, -piece.height() / 2.0);
        // The filter belongs to the source pattern, so it has to be set after the source is.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(cr, colour.a);
        cairo_restore(cr);
    }

    void drawWide(cairo_t* cr, Cut cut, Vec2 at, double width, double degrees, Rgba colour = white)
    {
        // The missing cell is caught here as well, because its width is needed for the scale: a
        // cell 64 wide shown at 48 is drawn at 0.75.
        if (cut.cell)
            draw(cr, cut, at, width / (cut.cell->x2 - cut.cell->x1), degrees, colour);
    }

    const Catalogue& content() const { return content_; }
    ArtSet set() const { return set_; }

private:
    const Canvas& rendered(const PictureDef& picture)
    {
        // Keyed by name alone: the set is fixed for each Painter, but two pictures sharing a name
        // would share one rendering. References returned stay valid, since a std::map does not
        // move its elements when it grows.
        auto at = rendered_.find(picture.name);
        if (at == rendered_.end())
            at = rendered_.emplace(picture.name, renderPicture(picture, set_)).first;
        return at->second;
    }

    const Catalogue& content_;
    ArtSet set_;
    std::map<std::string, Canvas> rendered_;
};

void fillFloor(cairo_t* cr, ArtSet set, double x, double y, double w, double h)
{
    const Rgba floor = set == ArtSet::New ? hex(0xf3f9f7) : hex(0xe6f3ee);
    cairo_set_source_rgb(cr, floor.r, floor.g, floor.b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// The classic goo: its body, then eyes, pupils and lids laid over it where the game
// puts them, the eyes drawn from the smallest picture at least as wide as they show.
void drawClassicGoo(Painter& p, cairo_t* cr, Vec2 at, double w, Vec2 look, bool blinking)
{
    p.drawWide(cr, namedCell(p.content(), "greygoo_body"), at, w, 0, gooGrey);
    constexpr double spacing = 0.232, down = 0.02, eye = 0.27, pupil = eye * 0.4;
    const char* sizes[] = {"eyeball", "eyeballm1", "eyeballm2", "eyeballm3"};
    // The fallback when no picture is wide enough; the list runs from the widest to the smallest,
    // so the loop goes backwards. A goo 56 wide needs an eye picture at least 15.12 wide.
    Cut eyeCut = firstCellOf(p.content(), sizes[0]);
    for (int i = 3; i >= 0; --i) {
        const Cut c = firstCellOf(p.content(), sizes[i]);
        if (c.picture && c.picture->width >= w * eye) {
            eyeCut = c;
            break;
        }
    }
    // The eyes sit at -0.118 and 0.114 of the width, a pair 0.232 apart and slightly left of the
    // middle.
    for (double x : {-0.002 - spacing / 2, spacing / 2 - 0.002}) {
        const Vec2 centre = at + Vec2{static_cast<float>(w * x), static_cast<float>(w * down)};
        p.drawWide(cr, eyeCut, centre, w * eye, 0);
        // This is 0.054, so with a look of length 1 the pupil moves 11.88 pixels on a goo 220
        // wide.
        const double h = pupil / 2;
        // The pupil moves within h of the eye's middle, by where the goo looks.
        const Vec2 offset = Vec2{look.x, look.y} * static_cast<float>(w * h);
        p.drawWide(cr, firstCellOf(p.content(), "pupil"), centre + offset, w * pupil, 0);
        if (blinking)
            p.drawWide(cr, namedCell(p.content(), "gooblink3"), centre, w * eye, 0, gooGrey);
    }
}

Vec2 rotatedAnticlockwise(Vec2 v, double degrees)
{
    // With y down, (1, 0) by 90 degrees becomes (0, -1), up the screen. This matches the direction
    // in which Painter::draw turns sprites, so parts placed with it stay aligned.
    const double a = degrees * pi / 180, c = std::cos(a), s = std::sin(a);
    return {static_cast<float>(v.x * c + v.y * s), static_cast<float>(v.y * c - v.x * s)};
}

// The new look at the scale the game gives it, the head and eyes turned to `heading`.
void drawNewGoo(Painter& p, cairo_t* cr, Vec2 at, double w, double heading, bool blinking)
{
    // At w = 240 the cells are drawn at their own size and body is 200; the offsets below are
    // fractions of body. The shadow is then 250 wide and lies 12 right and 12 down.
    const double scale = w / 240, body = w * 0.8333333333333334;
    p.drawWide(cr, namedCell(p.content(), "shadowcircle1"), at + Vec2{float(0.06 * body), float(0.06 * body)},
               body * 1.25, 0, {1, 1, 1, 0.22f});
    p.draw(cr, namedCell(p.content(), "newgoo1"), at, scale, 20, gooGrey);
    p.draw(cr, namedCell(p.content(), "goohead"), at, scale, heading + 60, gooGrey);
    for (double side : {1.0, -1.0}) {
        // Measured for a goo heading right, then turned with it: at body 200, 34 ahead and 19 to
        // either side.
        const Vec2 offset{float(0.17 * body), float(side * 0.095 * body)};
        const Vec2 eye = at + rotatedAnticlockwise(offset, heading);
        p.draw(cr, namedCell(p.content(), "gooeyes"), eye, scale, 0);
        // The pupil's shift is turned by 30 degrees before the heading is applied, so both pupils
        // look 30 degrees anticlockwise of where the head points.
        const Vec2 toPupil = offset + rotatedAnticlockwise({float(body * 0.06), 0}, 30);
        p.draw(cr, namedCell(p.content(), "goopupils"), at + rotatedAnticlockwise(toPupil, heading), scale, 45);
        if (blinking)
            p.draw(cr, namedCell(p.content(), "eyelid2"), eye, scale, heading + 90, gooGrey);
    }
}

// The largest comes first, because gooScene takes its column width and row height from the first
// entry.
constexpr double gooSizes[] = {220, 110, 56, 28};

} // namespace

Canvas gooScene(const Catalogue& content)
{
    // Columns are 232 apart, so four sizes give a scene 940 wide, with two rows of 244.
    const double cellWidth = gooSizes[0] + gap;
    const int w = static_cast<int>(cellWidth * std::size(gooSizes) + gap);
    const int row = static_cast<int>(gooSizes[0] + 2 * gap);
    Canvas scene(w, 2 * row);
    const CairoContext cr(cairo_create(scene.surface()));
    Painter classic(content, ArtSet::Old), modern(content, ArtSet::New);
    fillFloor(cr.get(), ArtSet::Old, 0, 0, w, row);
    fillFloor(cr.get(), ArtSet::New, 0, row, w, row);
    for (std::size_t i = 0; i < std::size(gooSizes); ++i) {
        const float x = static_cast<float>(gap + cellWidth * i + gooSizes[0] / 2);
        drawClassicGoo(classic, cr.get(), {x, row / 2.0f}, gooSizes[i], {0.6f, -0.2f}, i == 2);
        // The headings are 0, 120, 240 and 360 degrees, so the last equals the first. The third
        // column blinks in both rows.
        drawNewGoo(modern, cr.get(), {x, row * 1.5f}, gooSizes[i], 120.0 * i, i == 2);
    }
    return scene;
}

Canvas creatureScene(const Catalogue& content)
{
    constexpr double sizes[] = {24, 48, 96};
    std::vector<const EntityDefinition*> kinds;
    for (const EntityDefinition& d : content.entities)
        if (d.name != "greygoo")
            kinds.push_back(&d);
    // Each kind gets a column of 108, and three sizes make a panel 336 high, one panel for each
    // art set.
    const double column = sizes[2] + gap, rowHeight = sizes[2] + gap;
    const int w = static_cast<int>(column * kinds.size() + gap);
    const int panel = static_cast<int>(rowHeight * std::size(sizes) + gap);
    Canvas scene(w, 2 * panel);
    const CairoContext cr(cairo_create(scene.surface()));
    int top = 0;
    for (ArtSet set : {ArtSet::New, ArtSet::Old}) {
        Painter p(content, set);
        fillFloor(cr.get(), set, 0, top, w, panel);
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const EntityDefinition& d = *kinds[k];
            // A still cell wins; otherwise the first frame of the named animation is used, which
            // must have at least one frame.
            std::string cell = d.look.cell;
            for (const AnimationDefinition& a : content.animations)
                if (cell.empty() && a.name == d.look.animation)
                    cell = a.frames.front().cell;
            for (std::size_t s = 0; s < std::size(sizes); ++s) {
                // Smaller sizes are centred in the space of the largest: the second kind's first
                // sprite in the upper panel is centred on (168, 60).
                const Vec2 at{static_cast<float>(gap + column * k + sizes[2] / 2),
                              static_cast<float>(top + gap + rowHeight * s + sizes[2] / 2)};
                p.drawWide(cr.get(), namedCell(content, cell), at, sizes[s], 0);
            }
        }
        top += panel;
    }
    return scene;
}

} // namespace art
