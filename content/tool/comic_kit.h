// Pieces of the comic pages that tell the goo's story: a page of framed panels, the
// caption boxes and the big sound words drawn in the game's lettering, and the goo in
// any pose with a face for every mood. A page is as large as the comic window's
// layout, 1024 x 768; the window's arrow button covers the lower right corner, so
// nothing that tells the story goes there.
#pragma once

#include "content/tool/canvas.h"
#include "content/tool/picture.h"

#include <string>
#include <vector>

namespace art::comics {

constexpr int pageWidth = 1024;
constexpr int pageHeight = 768;
// Under the arrow button (at most 96 x 96, 4 pixels in from the corner).
constexpr Box arrowCorner{916, 660, 1024, 768};

// Ink for lettering and outlines.
const Rgba ink = hex(0x1d2840);

struct Panel {
    Box frame;
    Rgba top, bottom;        // the backdrop, fading from top to bottom
    std::vector<Item> scene; // in page pixels, cut off at the frame
};

struct Page {
    std::vector<Panel> panels;
    std::vector<Item> over; // drawn last, over the frames
};

// The page: a dark ground, each panel's backdrop and scene inside its frame, and a
// light border with an inked edge round every panel.
void paintPage(Canvas& canvas, ArtSet set, const Page& page);

// A caption box with its top left at `corner`; a trailing "." or "!" in `text` is
// drawn after the word, since the lettering has capitals, digits and the blank only.
// Returns the box it takes.
Box addCaption(std::vector<Item>& items, const std::string& text, Vec2 corner, float letterHeight);

// A sound word: fat letters in `face` with a thick inked border, turned `degrees`
// clockwise round `centre`. A trailing "!" is drawn too.
void addSoundWord(std::vector<Item>& items, const std::string& text, Vec2 centre, float height, float degrees,
                  Rgba face);

// The goo's jelly filling `outline`: the lit grey of the game's goo, its shine and a
// few bubbles held inside. `weight` sets the rims for the size it is drawn at.
void addJelly(std::vector<Item>& items, const Shape& outline, float weight);
// The same for an outline that bends round: its shine and bubbles go in `core`, the
// part of it that faces the viewer.
void addJelly(std::vector<Item>& items, const Shape& outline, float weight, Box core);
// The goo's own round body, as the game draws it, `width` across.
void addGooBody(std::vector<Item>& items, Vec2 centre, float width);

enum class Mood {
    Asleep,   // eyes shut, a little open mouth
    Startled, // eyes wide with small pupils, an O of a mouth
    Curious,  // looking, a small smile
    Hungry,   // looking, licking its lips
    Gleeful,  // eyes screwed up with joy, a wide open grin
    Content,  // eyes shut happily, smiling, blushing
};

struct Face {
    Vec2 centre;       // between the eyes
    float width = 100; // of the goo the face belongs to
    Vec2 look{0, 0};
    Mood mood = Mood::Curious;
};
void addFace(std::vector<Item>& items, const Face& face);

// Lines that show something moving, trailing behind `from` against `toward`.
void addSpeedLines(std::vector<Item>& items, Vec2 from, Vec2 toward, float reach, float spread, int count,
                   Rgba colour = hex(0xffffff, 0.6f));

// Short strokes that burst out round `centre`: surprise, or a sudden noise.
void addBurst(std::vector<Item>& items, Vec2 centre, float inner, float outer, int count, float fromDegrees,
              float toDegrees, Rgba colour);

// The goo's mark: a drop of its jelly hanging or falling.
void addDrip(std::vector<Item>& items, Vec2 tip, float size, float weight);

} // namespace art::comics
