// The game's own lettering for words drawn into pictures (the title, button labels,
// the studio's mark): round-ended strokes along the letters' skeletons, so a word
// drawn with a rim and gloss reads as one soft, bubbly piece. Capitals, digits and
// the blank only; anything else is left out with a message on stderr.
#pragma once

#include "content/tool/shape.h"

#include <string>
#include <vector>

namespace art::lettering {

struct Setting {
    float height = 32;      // of a capital, skeleton to skeleton
    float weight = 0.24f;   // stroke thickness, as a fraction of the height
    float tracking = 0.08f; // extra room between letters, as a fraction of the height
};

using Stroke = std::vector<Vec2>;

// The skeletons of `text` set in `setting`, the middle of the word's ink at `centre`.
std::vector<Stroke> strokes(const std::string& text, Vec2 centre, const Setting& setting);

// How wide the word's ink is, its strokes' round ends included.
float inkWidth(const std::string& text, const Setting& setting);

// The word as one shape: every stroke `thickness` wide.
Shape word(const std::vector<Stroke>& skeleton, float thickness);
// The same word, straight from its text.
Shape word(const std::string& text, Vec2 centre, const Setting& setting);

// Every point of the skeleton moved by `by`: for the gloss along the strokes.
std::vector<Stroke> movedStrokes(std::vector<Stroke> skeleton, Vec2 by);

} // namespace art::lettering
