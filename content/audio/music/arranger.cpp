/*
 * Walks the plan's sections in order with one running beat, filling six instrument parts and a
 * list of drum hits that become the Score. Each section's tune is written whole by addTune, then
 * its bars get drums and either the accompaniment or the final chord. Melodies come from one
 * MelodyWriter, while drums, bass and chords share one Random, so an extra draw in one bar alters
 * the bars after it. Parts that received no notes are left out of the result.
 */
#include "content/audio/music/arranger.h"

#include <algorithm>
#include <iterator>

namespace music {

namespace {

using synth::Random;

// The bar patterns for bass, chords and drums are also laid out over four beats, so this cannot
// change alone.
constexpr double beatsPerBar = 4.0;
constexpr double livelyArticulation = 0.88; // lively tunes are played a little detached
constexpr double finalChordBeats = 3.0;
// Gives the accompaniment's Random a different seed from the one passed to MelodyWriter, while
// both still follow from the plan's seed.
constexpr std::uint64_t arrangementSalt = 0x5EED;

// The mix, as gains before the whole piece is brought to its final level.
constexpr float leadGain = 0.55f, answerGain = 0.5f, secondGain = 0.28f;
constexpr float compGain = 0.3f, padGain = 0.22f, bassGain = 0.62f, drumGain = 0.55f;

struct Parts {
    Part lead, answer, second, comp, pad, bass;
};

Parts makeBand(const SongPlan& plan)
{
    Parts band;
    band.lead = {plan.band.lead, leadGain, 0.1f, 0.22f, 0.14f, {}};
    band.answer = {plan.band.answer, answerGain, -0.15f, 0.25f, 0.16f, {}};
    // The second voice shares the lead's instrument at about half its gain, so it supports the
    // tune without covering it.
    band.second = {plan.band.lead, secondGain, -0.35f, 0.3f, 0.0f, {}};
    band.comp = {plan.band.comp, compGain, 0.3f, 0.25f, 0.0f, {}};
    band.pad = {Voice::Pad, padGain, -0.2f, 0.45f, 0.0f, {}};
    band.bass = {plan.band.bass, bassGain, 0.0f, 0.05f, 0.0f, {}};
    return band;
}

void addLine(Part& part, const Line& line, const SongPlan& plan)
{
    // Only the length shrinks, not the start: a one-beat tone in a lively tune sounds for 0.88
    // beats and leaves a short gap before the next.
    const double articulation = plan.pace == Pace::Lively ? livelyArticulation : 1.0;
    for (const Tone& tone : line)
        part.notes.push_back({tone.beat, tone.length * articulation, noteOf(plan.key, tone.degree), tone.velocity});
}

void addNotes(Part& part, const std::vector<Note>& notes)
{
    part.notes.insert(part.notes.end(), notes.begin(), notes.end());
}

// The chord after bar `bar` of section `s`: the next section's first when the bar
// is a section's last, and for a loop the piece's very first after its last bar.
int nextChord(const SongPlan& plan, std::size_t s, std::size_t bar)
{
    const std::vector<Section>& sections = plan.sections;
    if (bar + 1 < sections[s].chords.size())
        return sections[s].chords[bar + 1];
    // In the last section this wraps to section 0, so a loop's final bass note leads back to its
    // opening. A piece closing with an outro does not use the wrap, as its last bar takes
    // addFinalChord. A following section without chords counts as chord 0.
    const std::size_t following = s + 1 < sections.size() ? s + 1 : 0;
    return sections[following].chords.empty() ? 0 : sections[following].chords.front();
}

void addTune(Parts& band, const SongPlan& plan, const MelodyWriter& writer, std::size_t s, double beat)
{
    const Section& section = plan.sections[s];
    const double length = section.chords.size() * beatsPerBar;
    switch (section.kind) {
    case SectionKind::Intro:
        if (s + 1 < plan.sections.size() && plan.sections[s + 1].kind == SectionKind::Theme) {
            // The coming theme is worked out here only for its first degree, which the pickup
            // leads into. `beat + length` is where the next section starts, the same beat that
            // theme gets when its own turn comes. An intro followed by another kind of section has
            // no tune.
            const Line theme = writer.theme(plan.sections[s + 1].chords, beat + length);
            addLine(band.lead, writer.pickup(firstDegree(theme), beat + length), plan);
        }
        break;
    case SectionKind::Theme:
        addLine(band.lead, writer.theme(section.chords, beat), plan);
        break;
    case SectionKind::Variation: {
        const Line theme = writer.theme(section.chords, beat);
        // Adding the section index gives each variation its own ornament seed, so two variations
        // on the same chords need not be decorated alike.
        addLine(band.answer, writer.ornamented(theme, plan.seed + s), plan);
        // A second voice joins for the second half.
        Line second;
        // Tone beats are absolute, so the halfway point is too: eight bars starting at beat 32 let
        // in tones from beat 48. The harmony follows the plain theme, not the ornamented one.
        std::copy_if(theme.begin(), theme.end(), std::back_inserter(second),
                     [&](const Tone& tone) { return tone.beat >= beat + length / 2.0; });
        addLine(band.second, MelodyWriter::thirdBelow(second), plan);
        break;
    }
    case SectionKind::Bridge:
        addLine(band.lead, writer.bridge(section.chords, beat), plan);
        break;
    case SectionKind::Breakdown:
        break;
    case SectionKind::Outro:
        addLine(band.lead, writer.ending(section.chords, beat), plan);
        break;
    }
}

void addFinalChord(Parts& band, const SongPlan& plan, int chord, double beat)
{
    addNotes(band.comp, chordHit(plan.key, chord, plan.compOctave, beat, finalChordBeats, 0.75f));
    if (plan.band.pad)
        addNotes(band.pad, chordHit(plan.key, chord, plan.compOctave, beat, finalChordBeats, 0.7f));
    // The velocities here are fixed and nothing is drawn from Random.
    band.bass.notes.push_back({beat, finalChordBeats, bassRoot(plan.key, chord), 0.9f});
}

void addBar(Parts& band, const SongPlan& plan, std::size_t s, std::size_t bar, double beat, Random& random)
{
    const Section& section = plan.sections[s];
    const int chord = section.chords[bar];
    const int next = nextChord(plan, s, bar);
    // Halves round down: of five bars the first two count, and a one-bar section has no first
    // half, so its bass and chords play at once.
    const bool firstHalf = bar < section.chords.size() / 2;
    const bool bassPlays = !(section.kind == SectionKind::Intro && firstHalf);
    const bool compPlays = !(section.kind == SectionKind::Breakdown && firstHalf);
    const bool padPlays = plan.band.pad && section.kind != SectionKind::Breakdown && section.kind != SectionKind::Intro;
    // Counts from the section's start, so patterns that alternate between odd and even bars begin
    // afresh in each section.
    const int number = static_cast<int>(bar);
    if (bassPlays)
        addNotes(band.bass, bassBar(plan.bass, plan.key, chord, next, beat, random));
    if (compPlays)
        addNotes(band.comp, compBar(plan.comp, plan.key, chord, plan.compOctave, beat, number, random));
    if (padPlays)
        addNotes(band.pad, compBar(CompStyle::Sustained, plan.key, chord, plan.compOctave, beat, number, random));
}

} // namespace

// The sum of all sections' chords, one bar each; arrange makes the score four beats long for each
// of these bars.
int barCount(const SongPlan& plan)
{
    int bars = 0;
    for (const Section& section : plan.sections)
        bars += static_cast<int>(section.chords.size());
    return bars;
}

Score arrange(const SongPlan& plan)
{
    Score score;
    score.tempo = plan.tempo;
    score.swing = plan.swing;
    score.drumGain = drumGain;
    Parts band = makeBand(plan);
    const MelodyWriter writer(plan.range, plan.pace, plan.seed);
    Random random(plan.seed ^ arrangementSalt);
    double beat = 0.0;
    for (std::size_t s = 0; s < plan.sections.size(); ++s) {
        const Section& section = plan.sections[s];
        const int bars = static_cast<int>(section.chords.size());
        addTune(band, plan, writer, s, beat);
        for (int bar = 0; bar < bars; ++bar, beat += beatsPerBar) {
            const BarPlace place{section.kind, bar, bars, s + 1 == plan.sections.size()};
            // Drums draw from `random` before the bar's bass and chords do; swapping them would
            // change the piece a given seed makes.
            const std::vector<Hit> hits = drumBar(plan.groove, place, beat, random);
            score.hits.insert(score.hits.end(), hits.begin(), hits.end());
            // Only an outro's last bar gets the held chord, which replaces the usual bass and
            // chord patterns instead of sounding over them.
            const bool final = section.kind == SectionKind::Outro && bar == bars - 1;
            if (final)
                addFinalChord(band, plan, section.chords[static_cast<std::size_t>(bar)], beat);
            else
                addBar(band, plan, s, static_cast<std::size_t>(bar), beat, random);
        }
    }
    score.lengthBeats = beat;
    for (Part* part : {&band.lead, &band.answer, &band.second, &band.comp, &band.pad, &band.bass})
        if (!part->notes.empty())
            score.parts.push_back(std::move(*part));
    return score;
}

} // namespace music
