/*
 * Makes one bar of drum hits from step patterns written as text. drumBar takes the style's table,
 * chooses between the closing hit, the fill and the full pattern, and passes the chosen lines
 * through a filter that thins them by section. Variations add extra lines, and a crash may mark a
 * section's start. Hits are appended line by line, so the result is not in order of time.
 */
#include "content/audio/music/grooves.h"

#include <algorithm>
#include <cstring>

namespace music {

namespace {

// One bar in sixteen semiquavers: 'X' loud, 'x' normal, 'o' soft, '.' silent.
struct Line {
    Drum drum;
    // Position gives the time: the character at index 6 falls 1.5 beats into the bar.
    const char* steps;
};

struct Groove {
    std::vector<Line> full;
    // Played instead of `full`, not over it, so it must carry its own basic beat. Left empty, the
    // full pattern simply goes on.
    std::vector<Line> fill;  // the last bar before a new section
    std::vector<Line> extra; // added in variations
    bool crashes = true;     // a crash marks each new section
};

constexpr double beatsPerStep = 0.25;
constexpr float velocityJitter = 0.06f;

const Groove& groove(GrooveStyle style)
{
    // Each table is built once, on first use, and lives until the program ends, so the returned
    // reference stays valid.
    static const Groove swing = {
        {{Drum::Kick, "x.......x......."}, {Drum::Rim, "....x.......x..."}, {Drum::HatClosed, "x...x.x.x...x.x."}},
        {{Drum::Kick, "x.......x......."}, {Drum::HatClosed, "x...x.x........."}, {Drum::Snare, "........x.o.x.xX"}},
        {{Drum::Snare, "..........o....."}, {Drum::HatOpen, "..............o."}},
        true};
    // The closed hat rests at index 14, where the open hat sounds, so the two don't strike
    // together.
    static const Groove bouncy = {{{Drum::Kick, "x.....x.x......."},
                                   {Drum::Snare, "....x.......x..."},
                                   {Drum::HatClosed, "x.x.x.x.x.x.x..."},
                                   {Drum::HatOpen, "..............x."}},
                                  {{Drum::Kick, "x.....x.x......."},
                                   {Drum::Snare, "....x.......x.xX"},
                                   {Drum::TomHigh, "........xx......"},
                                   {Drum::TomLow, "..........xx...."}},
                                  {{Drum::Clap, "....x.......x..."}, {Drum::Kick, "..............o."}},
                                  true};
    // The snare falls once a bar, on the third beat, which makes the pulse feel half as fast.
    static const Groove halfTime = {
        {{Drum::Kick, "x......x..x....."}, {Drum::Snare, "........x......."}, {Drum::Shaker, "oxoxoxoxoxoxoxox"}},
        {{Drum::Kick, "x......x........"},
         {Drum::Snare, "........x......."},
         {Drum::TomHigh, "..........xx...."},
         {Drum::TomLow, "............xxXx"},
         {Drum::Shaker, "oxoxoxoxoxoxoxox"}},
        {{Drum::HatOpen, "......x.......x."}, {Drum::Rim, "...o......o....."}},
        true};
    static const Groove gentle = {
        {{Drum::Kick, "o..............."}, {Drum::Shaker, "..o...o...o...o."}, {Drum::Rim, "........o......."}},
        {},
        {{Drum::Shaker, "o...o...o...o..."}},
        false};
    switch (style) {
    case GrooveStyle::Swing:
        return swing;
    case GrooveStyle::Bouncy:
        return bouncy;
    case GrooveStyle::HalfTime:
        return halfTime;
    case GrooveStyle::Gentle:
        return gentle;
    }
    return bouncy;
}

bool isCymbal(Drum drum)
{
    // The crash is not counted because drumBar adds it directly and it never passes through keeps.
    return drum == Drum::HatClosed || drum == Drum::HatOpen || drum == Drum::Shaker;
}

float stepVelocity(char step)
{
    switch (step) {
    case 'X':
        return 1.0f;
    case 'x':
        return 0.8f;
    case 'o':
        return 0.45f;
    default:
        return 0.0f;
    }
}

// Which drums a bar keeps: intros and breakdowns build up, bridges drop the kick.
bool keeps(const BarPlace& place, const Line& line, int step)
{
    // With four bars, bars 0 and 1 are the first half; a one-bar section has none and starts at
    // its fuller stage.
    const bool firstHalf = place.bar < place.bars / 2;
    switch (place.kind) {
    case SectionKind::Intro:
        return isCymbal(line.drum) || !firstHalf;
    case SectionKind::Breakdown:
        // The kick plays throughout and the cymbals return halfway; snares, rims, claps and toms
        // stay out even when the bar is a fill.
        return line.drum == Drum::Kick || (!firstHalf && isCymbal(line.drum));
    case SectionKind::Bridge:
        return line.drum != Drum::Kick || step == 0;
    default:
        return true;
    }
}

void addLines(std::vector<Hit>& out, const std::vector<Line>& lines, const BarPlace& place, double beat,
              synth::Random& random)
{
    for (const Line& line : lines) {
        const int count = static_cast<int>(std::strlen(line.steps));
        for (int step = 0; step < count; ++step) {
            const float velocity = stepVelocity(line.steps[step]);
            // Silent and filtered steps draw nothing from `random`, so changing a pattern or a
            // filter shifts the jitter of later hits.
            if (velocity > 0.0f && keeps(place, line, step)) {
                const float played = velocity + static_cast<float>(random.range(-velocityJitter, velocityJitter));
                // The clamp matters for loud steps: 'X' is already at 1.0, so jitter can only
                // soften it. A soft 'o' lands between 0.39 and 0.51.
                out.push_back({beat + step * beatsPerStep, line.drum, std::clamp(played, 0.1f, 1.0f)});
            }
        }
    }
}

bool opensSection(const BarPlace& place)
{
    return place.bar == 0 && place.kind != SectionKind::Intro && place.kind != SectionKind::Breakdown;
}

} // namespace

std::vector<Hit> drumBar(GrooveStyle style, const BarPlace& place, double beat, synth::Random& random)
{
    const Groove& g = groove(style);
    std::vector<Hit> out;
    const bool lastBar = place.bar == place.bars - 1;
    if (place.kind == SectionKind::Outro && lastBar) { // the final chord: one kick and the crash
        out.push_back({beat, Drum::Kick, 0.9f});
        if (g.crashes)
            out.push_back({beat, Drum::Crash, 0.9f});
        return out;
    }
    // A fill leads into another section, so the piece's last section ends without one, and so does
    // an outro. A one-bar section counts as its own last bar and can play a fill and still open
    // with a crash.
    const bool fill = lastBar && !place.lastSection && !g.fill.empty() && place.kind != SectionKind::Outro;
    addLines(out, fill ? g.fill : g.full, place, beat, random);
    // The extra lines go on top of whichever pattern was chosen, fill included.
    if (place.kind == SectionKind::Variation)
        addLines(out, g.extra, place, beat, random);
    if (g.crashes && opensSection(place))
        out.push_back({beat, Drum::Crash, 0.8f});
    return out;
}

} // namespace music
