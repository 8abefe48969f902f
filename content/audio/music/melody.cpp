/*
 * Builds tunes in scale degrees, one bar at a time, from a short rhythm and the steps between its
 * notes. A bar opens near the degree it is handed, walks those steps, and is pulled onto the chord
 * on beats 0 and 2; the next bar usually starts from where the last one ended. Cadence bars work
 * the other way, fixing the goal first and leading into it. Each tune seeds its own random stream,
 * so the order and number of draws are part of the result: adding or removing one changes every
 * choice after it.
 */
#include "content/audio/music/melody.h"

#include "content/audio/music/theory.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace music {

namespace {

using synth::Random;

constexpr double beatsPerSlot = 0.5;
constexpr double beatsPerBar = 4.0;
constexpr int barsPerPhrase = 4;
// XORed into the seed so that each tune draws from its own stream. The theme's salt is used twice,
// as the ending has to find the theme's motif again.
constexpr std::uint64_t themeSalt = 1;
constexpr std::uint64_t bridgeSalt = 2;
constexpr std::uint64_t endingSalt = 3;
constexpr int fifth = 4;
// Half an octave of seven degrees, rounded down. It also marks the step size that counts as a leap
// in a motif.
constexpr int widestShift = 3;
constexpr float velocityJitter = 0.04f;
constexpr double longSplit = 0.6;   // how often a variation ornaments a long note
constexpr double passingRun = 0.45; // and runs into a leap

// One bar in eight quavers: 'x' starts a note, '-' holds it, '.' is a rest.
const std::vector<const char*> livelyMotifs = {"x-xxx-x.", "x.xxx-..", "xxx-x-..", "x-x-xxx-", "x--xx-x.",
                                               "xx.xx-x-", "x-.xx.x-", "x.x.xxx-", "xxxxx-..", "x-xx--x."};
const std::vector<const char*> gentleMotifs = {"x---x-x-", "x-----x-", "x-x-x---", "x--x--x-", "x---xx--", "x-x---x-"};
const std::vector<const char*> livelyCadences = {"x-x-x---", "x-------", "xxx-----", "x.x-----", "xx-x----"};
const std::vector<const char*> gentleCadences = {"x-------", "x---x---", "x-x-----"};

// Each slot is half a beat, so "x-.xx.x-" gives notes at beats 0, 1.5, 2 and 3, the first and last
// a whole beat long. A '-' with no note to hold counts as a rest, which keeps out.back() from
// being called on an empty list.
std::vector<Tone> parseRhythm(const char* slots)
{
    std::vector<Tone> out;
    bool holding = false;
    for (int i = 0; slots[i] != '\0'; ++i) {
        const char c = slots[i];
        if (c == 'x') {
            out.push_back({i * beatsPerSlot, beatsPerSlot, 0, 0.8f});
            holding = true;
        } else if (c == '-' && holding) {
            out.back().length += beatsPerSlot;
        } else {
            holding = false;
        }
    }
    return out;
}

const char* pick(const std::vector<const char*>& cells, Random& random)
{
    return cells[static_cast<std::size_t>(random.below(static_cast<int>(cells.size())))];
}

// Mostly steps and skips, now and then a leap.
int randomStep(Random& random)
{
    // The thresholds give a repeated note 10% of the time, one degree 40%, two 28%, three 14% and
    // four 8%. The sign is drawn even for size 0, so every call takes two draws.
    const double u = random.uniform();
    const int size = u < 0.1 ? 0 : u < 0.5 ? 1 : u < 0.78 ? 2 : u < 0.92 ? 3 : 4;
    return random.chance(0.5) ? size : -size;
}

bool strongBeat(double beatInBar)
{
    // Exact comparison works here because slots fall on multiples of 0.5, which a double holds
    // exactly.
    return beatInBar == 0.0 || beatInBar == 2.0;
}

float accent(double beatInBar, Random& random)
{
    // The loudest base plus the jitter comes to 0.99, so an accent stays below full velocity.
    float base = 0.72f; // off the beat
    if (beatInBar == 0.0)
        base = 0.95f;
    else if (beatInBar == 2.0)
        base = 0.88f;
    else if (std::floor(beatInBar) == beatInBar)
        base = 0.8f;
    return base + static_cast<float>(random.range(-velocityJitter, velocityJitter));
}

// The chord root's move to the next, as the smallest shift either way.
int rootShift(int from, int to)
{
    // From root 0 to 4 the class is 4, past the limit, so the tune moves down 3 rather than up 4.
    // From 4 to 0 it moves up 3.
    const int shift = degreeClass(to - from);
    return shift > widestShift ? shift - degreesPerOctave : shift;
}

// The goal of a tune's last cadence: the tonic when the chord holds it, else the root.
int closingGoal(int chord)
{
    // Over root 3 the chord is 3, 5 and 0, so the tune can close on 0. Root 4 does not hold 0, so
    // there it closes on 4.
    return isChordTone(0, chord) ? 0 : chord;
}

} // namespace

int firstDegree(const Line& line)
{
    return line.empty() ? 0 : line.front().degree;
}

int lastDegree(const Line& line)
{
    return line.empty() ? 0 : line.back().degree;
}

MelodyWriter::MelodyWriter(const MelodyRange& range, Pace pace, std::uint64_t seed)
    : range_(range), pace_(pace), seed_(seed)
{
}

// With a top of 8, a step of 3 up from 7 would reach 10 and becomes 4 instead. The clamp covers a
// mirrored step that overshoots the other end.
int MelodyWriter::inRange(int degree, int from) const
{
    // A step that would leave the range turns round instead.
    if (degree > range_.high || degree < range_.low)
        degree = from - (degree - from);
    return std::clamp(degree, range_.low, range_.high);
}

int MelodyWriter::chordToneInRange(int chord, int degree) const
{
    // The nearest chord tone can lie outside the range even when the degree is inside. With a top
    // of 8 over root 0, degree 8 goes to 9, and the first loop then brings it down to 7.
    degree = nearestChordTone(chord, degree);
    // Chord tones lie at most three degrees apart, so a range of an octave always
    // holds one on either side.
    for (int tries = 0; degree > range_.high && tries < degreesPerOctave; ++tries)
        degree = isChordTone(degree - 1, chord) ? degree - 1 : isChordTone(degree - 2, chord) ? degree - 2 : degree - 3;
    for (int tries = 0; degree < range_.low && tries < degreesPerOctave; ++tries)
        degree = isChordTone(degree + 1, chord) ? degree + 1 : isChordTone(degree + 2, chord) ? degree + 2 : degree + 3;
    return degree;
}

// There is one step fewer than there are notes: steps[i - 1] leads from note i - 1 to note i. The
// step is drawn before the leap rule may replace it, so the number of draws depends only on the
// rhythm.
Motif MelodyWriter::makeMotif(Random& random) const
{
    Motif motif;
    motif.rhythm = parseRhythm(pick(pace_ == Pace::Lively ? livelyMotifs : gentleMotifs, random));
    int previous = 0;
    for (std::size_t i = 1; i < motif.rhythm.size(); ++i) {
        int step = randomStep(random);
        if (std::abs(previous) >= widestShift) // a leap is answered by a step back
            step = previous > 0 ? -1 : 1;
        motif.steps.push_back(step);
        previous = step;
    }
    return motif;
}

Motif MelodyWriter::varied(const Motif& motif, Random& random) const
{
    // The first half is kept, so the variation is heard as the motif's; the second
    // half either turns upside down or goes somewhere new.
    Motif out = motif;
    // Only steps change, never the rhythm. With five notes there are four steps, and the first two
    // survive, so the first three notes keep their shape.
    const std::size_t half = out.steps.size() / 2;
    const bool invert = random.chance(0.5);
    for (std::size_t i = half; i < out.steps.size(); ++i)
        out.steps[i] = invert ? -out.steps[i] : randomStep(random);
    return out;
}

Line MelodyWriter::motifBar(const Motif& motif, int chord, int near, double beat, Random& random) const
{
    Line out;
    // The nearest chord tone may fall just outside the range, but every motif pattern starts with
    // a note on beat 0, where the strong-beat rule below brings it back inside.
    int degree = nearestChordTone(chord, std::clamp(near, range_.low, range_.high));
    for (std::size_t i = 0; i < motif.rhythm.size(); ++i) {
        const Tone& slot = motif.rhythm[i];
        if (i > 0)
            degree = inRange(degree + motif.steps[i - 1], degree);
        // The corrected degree is carried on, so later steps count from the chord tone and not
        // from where the motif alone would have gone.
        if (strongBeat(slot.beat))
            degree = chordToneInRange(chord, degree);
        out.push_back({beat + slot.beat, slot.length, degree, accent(slot.beat, random)});
    }
    return out;
}

Line MelodyWriter::cadenceBar(int chord, int goal, int near, double beat, Random& random) const
{
    const std::vector<Tone> rhythm = parseRhythm(pick(pace_ == Pace::Lively ? livelyCadences : gentleCadences, random));
    // The goal is taken in the octave nearest the previous note, then moved by one octave if that
    // lies outside the range.
    int target = nearestOctaveOf(goal, near);
    if (target > range_.high)
        target -= degreesPerOctave;
    if (target < range_.low)
        target += degreesPerOctave;
    // Onto the goal from the side the tune comes from: the downbeat on the chord
    // tone next to the goal, then by step, turning round it when there are more
    // notes than steps.
    int direction = near >= target ? 1 : -1;
    // How far the next chord tone lies from the goal on the given side, when the goal is itself in
    // the chord. For goal 0 over root 0 it is 2 above and 3 below, so three notes run 2, 1, 0 from
    // above or -3, -1, 0 from below.
    const auto landing = [&](int towards) { return isChordTone(target + 2 * towards, chord) ? 2 : 3; };
    // With a top of 8, coming from 8 to goal 7 over root 0 would open on 9, so the side flips and
    // three notes run 4, 6, 7.
    const int reach = target + direction * landing(direction);
    if (reach > range_.high || reach < range_.low)
        direction = -direction;
    Line out;
    const std::size_t count = rhythm.size();
    for (std::size_t i = 0; i < count; ++i) {
        int offset = i % 2 == 1 ? 1 : -1;
        if (i == 0)
            offset = landing(direction);
        // Tested after the first-note case, so a one-note cadence goes straight to the goal.
        if (i + 1 == count)
            offset = 0;
        const int degree = std::clamp(target + direction * offset, range_.low, range_.high);
        out.push_back({beat + rhythm[i].beat, rhythm[i].length, degree, accent(rhythm[i].beat, random)});
    }
    return out;
}

Line MelodyWriter::phrases(const Motif& motif, const std::vector<int>& chords, double beat, int lastGoal,
                           Random& random) const
{
    // Both variations are drawn before any bar is written, whether or not the tune is long enough
    // to use both.
    const Motif answer = varied(motif, random);
    const Motif closing = varied(motif, random);
    Line out;
    const auto append = [&out](const Line& bar) { out.insert(out.end(), bar.begin(), bar.end()); };
    std::size_t bar = 0;
    // Takes whole phrases of four bars. The last-phrase test holds only when the chord count is a
    // multiple of four, and only then is lastGoal used.
    for (; bar + barsPerPhrase <= chords.size(); bar += barsPerPhrase) {
        const bool last = bar + barsPerPhrase >= chords.size();
        const double at = beat + bar * beatsPerBar;
        const Line stated = motifBar(motif, chords[bar], range_.centre, at, random);
        // The sequence: the motif again, moved as far as the harmony moves.
        const int shift = rootShift(chords[bar], chords[bar + 1]);
        const Line sequence = motifBar(motif, chords[bar + 1], firstDegree(stated) + shift, at + beatsPerBar, random);
        const Line answered =
            motifBar(last ? closing : answer, chords[bar + 2], lastDegree(sequence), at + 2 * beatsPerBar, random);
        const int chord = chords[bar + 3];
        // An inner phrase pauses on the chord's root or its fifth, at even odds. The last phrase
        // makes no draw here.
        const int goal = last ? lastGoal : (random.chance(0.5) ? chord : chord + fifth);
        const Line cadence = cadenceBar(chord, goal, lastDegree(answered), at + 3 * beatsPerBar, random);
        for (const Line* part : {&stated, &sequence, &answered, &cadence})
            append(*part);
    }
    for (; bar < chords.size(); ++bar)
        append(motifBar(motif, chords[bar], lastDegree(out), beat + bar * beatsPerBar, random));
    return out;
}

Line MelodyWriter::theme(const std::vector<int>& chords, double beat) const
{
    Random random(seed_ ^ themeSalt);
    const Motif motif = makeMotif(random);
    return chords.empty() ? Line{} : phrases(motif, chords, beat, closingGoal(chords.back()), random);
}

// Closes on the last chord's root even if that chord holds the tonic: over root 3 it ends on 3,
// where the theme would end on 0.
Line MelodyWriter::bridge(const std::vector<int>& chords, double beat) const
{
    Random random(seed_ ^ bridgeSalt);
    const Motif motif = makeMotif(random);
    return chords.empty() ? Line{} : phrases(motif, chords, beat, chords.back(), random);
}

Line MelodyWriter::ending(const std::vector<int>& chords, double beat) const
{
    // Replays the start of the theme's stream to get the same motif. This works only while
    // makeMotif is the first thing drawn here and in theme(); the rest comes from a separate
    // stream.
    Random themeRandom(seed_ ^ themeSalt);
    const Motif motif = makeMotif(themeRandom);
    Random random(seed_ ^ endingSalt);
    Line out;
    const auto append = [&out](const Line& bar) { out.insert(out.end(), bar.begin(), bar.end()); };
    const std::size_t bars = chords.size();
    // Written as bar + 2 < bars because bars - 2 would wrap round for fewer than two chords. Four
    // chords give two motif bars, a cadence and the held tonic.
    for (std::size_t bar = 0; bar + 2 < bars; ++bar) {
        const int near = bar == 0 ? range_.centre : lastDegree(out);
        append(motifBar(motif, chords[bar], near, beat + bar * beatsPerBar, random));
    }
    if (bars >= 2)
        append(cadenceBar(chords[bars - 2], 0, lastDegree(out), beat + (bars - 2) * beatsPerBar, random));
    if (bars >= 1) {
        const int tonic = std::clamp(nearestOctaveOf(0, lastDegree(out)), range_.low, range_.high);
        out.push_back({beat + (bars - 1) * beatsPerBar, beatsPerBar - 1.0, tonic, 0.9f});
    }
    return out;
}

Line MelodyWriter::pickup(int target, double beat) const
{
    // These notes are not held to the range, and `beat` must be at least 1 for them not to start
    // before zero.
    return {{beat - 1.0, beatsPerSlot, target - 2, 0.7f}, {beat - beatsPerSlot, beatsPerSlot, target - 1, 0.75f}};
}

Line MelodyWriter::ornamented(const Line& line, std::uint64_t seed) const
{
    Random random(seed);
    Line out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Tone& tone = line[i];
        // The last note has no successor, so it is given one a degree lower: it may lean down if
        // it is long, but never counts as a leap.
        const int next = i + 1 < line.size() ? line[i + 1].degree : tone.degree - 1;
        const bool leaps = std::abs(next - tone.degree) >= 2;
        // A long note splits in two, its second half leaning toward the next note;
        // a quaver before a leap becomes two semiquavers running into it.
        const bool split = tone.length >= 1.0 ? random.chance(longSplit) : leaps && random.chance(passingRun);
        if (!split) {
            out.push_back(tone);
            continue;
        }
        // Degree 4 held for a beat before a 7 becomes 4 then 5, half a beat each. Before a
        // repeated note it leans down, and at the edge of the range the clamp may simply repeat
        // the note. The two halves fill the old length, so nothing after them shifts.
        const int lean = std::clamp(tone.degree + (next > tone.degree ? 1 : -1), range_.low, range_.high);
        const double half = tone.length / 2.0;
        out.push_back({tone.beat, half, tone.degree, tone.velocity});
        out.push_back({tone.beat + half, half, lean, tone.velocity * 0.9f});
    }
    return out;
}

Line MelodyWriter::thirdBelow(const Line& line)
{
    Line out = line;
    for (Tone& tone : out) {
        tone.degree -= 2;
        tone.velocity *= 0.9f;
    }
    return out;
}

} // namespace music
