/*
 * Turns a written score into stereo samples. Parts and drums are laid onto a dry mix and two mono
 * sends, one for the echo and one for the room; the effects are then run once over each whole send
 * and added to the mix. All times pass through beatSeconds, so notes and drums swing together.
 */
#include "content/audio/music/score_render.h"

#include "content/audio/music/drum_kit.h"
#include "content/audio/music/voices.h"
#include "content/audio/synth/pitch.h"
#include "content/audio/synth/reverb.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace music {

namespace {

constexpr double secondsPerMinute = 60.0;
// In seconds; it also stands in for the length of a note written with zero or negative length.
constexpr double shortestNote = 0.02;
constexpr float echoFeedback = 0.32f;
constexpr float echoSpread = 0.8f;
constexpr float roomDamping = 0.45f;
constexpr std::uint64_t drumSalt = 0xD7;

// perform() gives all three the same length before anything is played.
struct Buses {
    synth::Stereo mix;
    synth::Mono room, echo;
};

// Each note goes straight onto the buses, so a part costs as much as its notes and
// not as much as the whole piece.
void playPart(const Score& score, const Part& part, synth::Random& random, Buses& buses)
{
    for (const Note& note : part.notes) {
        const double start = beatSeconds(score, note.beat);
        // Measured between two swung times, so a quaver's length depends on its place. At tempo
        // 120 and swing 0.63, one on the beat lasts 0.315 s and one off it 0.185 s.
        const double held = std::max(beatSeconds(score, note.beat + note.length) - start, shortestNote);
        const NoteSound sound{synth::noteHz(note.pitch), held, std::clamp(note.velocity, 0.0f, 1.0f)};
        const synth::Mono played = playNote(part.voice, sound, random);
        const std::size_t at = synth::samplesFor(start);
        synth::mixInto(buses.mix, played, at, part.gain, part.pan);
        // The sends are scaled by the part's gain too, so its room and echo follow when it is
        // turned down.
        synth::mixInto(buses.room, played, at, part.gain * part.room);
        if (part.echo > 0.0f)
            synth::mixInto(buses.echo, played, at, part.gain * part.echo);
    }
}

void playDrums(const Score& score, std::uint64_t seed, Buses& buses)
{
    const DrumKit kit(seed ^ drumSalt);
    std::map<Drum, std::size_t> counts;
    for (const Hit& hit : score.hits) {
        // Strokes are counted from 0 for each drum separately, in the order of score.hits, so
        // reordering the hits changes which number a stroke gets.
        const synth::Mono& sound = kit.sound(hit.drum, counts[hit.drum]++);
        const std::size_t at = synth::samplesFor(beatSeconds(score, hit.beat));
        const float gain = score.drumGain * hit.velocity;
        synth::mixInto(buses.mix, sound, at, gain, drumPan(hit.drum));
        synth::mixInto(buses.room, sound, at, gain * score.drumRoom);
    }
}

} // namespace

double beatSeconds(const Score& score, double beat)
{
    // Within each beat the first quaver is stretched to end at the swing point and
    // the second squeezed into what is left; semiquavers move in proportion.
    const double whole = std::floor(beat);
    // Taken from the floor, so it lies in 0 to 1 for negative beats as well.
    const double through = beat - whole;
    const double swing = std::clamp(score.swing, 0.5, 0.75);
    // At a swing of 2/3, 0.25 moves to 1/3, 0.5 to 2/3 and 0.75 to 5/6. Whole beats stay where
    // they are.
    const double moved = through < 0.5 ? through * swing / 0.5 : swing + (through - 0.5) * (1.0 - swing) / 0.5;
    return (whole + moved) * secondsPerMinute / score.tempo;
}

Performance perform(const Score& score, std::uint64_t seed, double ringSeconds)
{
    Buses buses;
    // Sized for the whole piece at once, so adding notes never moves the buffers.
    const std::size_t length = synth::samplesFor(beatSeconds(score, score.lengthBeats));
    buses.mix.resize(length + synth::samplesFor(ringSeconds));
    buses.room.resize(buses.mix.size());
    buses.echo.resize(buses.mix.size());
    synth::Random random(seed);
    for (std::size_t i = 0; i < score.parts.size(); ++i) {
        // Each part has its own stream, so adding notes to one leaves the random draws of the
        // others alone.
        synth::Random partRandom = random.fork(i);
        playPart(score, score.parts[i], partRandom, buses);
    }
    playDrums(score, seed, buses);

    Performance out;
    out.length = length;
    const std::size_t total = buses.mix.size();
    if (synth::peak(buses.echo) > 0.0f) {
        // The gap follows the tempo but not the swing: 0.75 beats at tempo 120 is 0.375 s.
        const double gap = score.echoBeats * secondsPerMinute / score.tempo;
        synth::mixInto(buses.mix, synth::pingPongEcho(buses.echo, {gap, echoFeedback, echoSpread}), 0);
    }
    buses.room.resize(std::min(buses.room.size(), total));
    synth::mixInto(buses.mix, synth::roomSound(buses.room, {score.roomSize, roomDamping}, ringSeconds), 0);
    // Brings the result to exactly the score plus its ring, whatever length the effects left.
    // Callers find the start of the tail from out.length.
    buses.mix.resize(total);
    out.audio = std::move(buses.mix);
    return out;
}

} // namespace music
