#include "content/audio/music/songs.h"

#include "content/audio/music/arranger.h"
#include "content/audio/music/score_render.h"
#include "content/audio/synth/loop.h"

#include <cmath>

namespace music {

namespace {

constexpr double songRing = 3.5; // seconds after the final chord
constexpr double endingFade = 2.0;
constexpr double startFade = 0.004;
constexpr double loopRing = 8.0; // long enough for every echo to die before it is wrapped round
constexpr float drive = 1.4f;    // how hard the final soft saturation leans on the loudest moments

// Rounds off the drum peaks so the whole piece can sit louder. Sample by sample, with
// no memory, so a loop stays as seamless as it was.
void saturate(synth::Stereo& audio)
{
    synth::normalise(audio, 1.0f);
    for (synth::Mono* channel : {&audio.left, &audio.right})
        for (float& s : *channel)
            s = std::tanh(drive * s);
}

using S = SectionKind;

// The red cat's tune: a sly, swung walk in D dorian, plucked, with organ stabs.
SongPlan redCatSong()
{
    SongPlan plan;
    plan.file = "a.ogg";
    plan.seed = 0xCAB;
    plan.key = {74, Mode::Dorian};
    plan.tempo = 126.0;
    plan.swing = 0.63;
    plan.band = {Voice::Pluck, Voice::Mallet, Voice::Organ, Voice::RoundBass, false};
    plan.range = {-3, 8, 2};
    plan.bass = BassStyle::Walking;
    plan.comp = CompStyle::Stabs;
    plan.groove = GrooveStyle::Swing;
    const std::vector<int> theme = {0, 3, 0, 4, 0, 3, 6, 0};
    plan.sections = {{S::Intro, {0, 3, 0, 3}}, {S::Theme, theme},
                     {S::Variation, theme},    {S::Bridge, {2, 6, 3, 0, 2, 6, 3, 4}},
                     {S::Theme, theme},        {S::Outro, {3, 4, 0, 0}}};
    return plan;
}

// A bright, bouncy level song in G major: square lead, running arpeggios.
SongPlan bouncySong()
{
    SongPlan plan;
    plan.file = "b.ogg";
    plan.seed = 0xB15;
    plan.key = {67, Mode::Major};
    plan.tempo = 144.0;
    plan.band = {Voice::SquareLead, Voice::Brass, Voice::Chip, Voice::SynthBass, false};
    plan.range = {-1, 10, 4}; // above the arpeggios
    plan.bass = BassStyle::Bounce;
    plan.comp = CompStyle::Arpeggio;
    plan.groove = GrooveStyle::Bouncy;
    const std::vector<int> theme = {0, 5, 3, 4, 0, 5, 3, 0};
    plan.sections = {
        {S::Intro, {0, 5, 3, 4}},     {S::Theme, theme}, {S::Variation, theme},   {S::Bridge, {3, 4, 2, 5, 3, 4, 1, 4}},
        {S::Breakdown, {0, 5, 3, 4}}, {S::Theme, theme}, {S::Outro, {3, 4, 0, 0}}};
    return plan;
}

// The other level song, in E flat at an easier pace: marimba over a half-time beat.
SongPlan marimbaSong()
{
    SongPlan plan;
    plan.file = "c.ogg";
    plan.seed = 0xC11;
    plan.key = {75, Mode::Major};
    plan.tempo = 112.0;
    plan.band = {Voice::Mallet, Voice::Flute, Voice::Pluck, Voice::RoundBass, true};
    plan.range = {-3, 8, 2};
    plan.bass = BassStyle::Syncopated;
    plan.comp = CompStyle::Strum;
    plan.groove = GrooveStyle::HalfTime;
    const std::vector<int> theme = {0, 5, 1, 4, 0, 5, 4, 0};
    plan.sections = {{S::Intro, {0, 5, 3, 4}}, {S::Theme, theme},
                     {S::Variation, theme},    {S::Bridge, {3, 2, 5, 4, 3, 2, 1, 4}},
                     {S::Theme, theme},        {S::Outro, {3, 4, 0, 0}}};
    return plan;
}

// Behind the menus: calm and curious, a music box in F lydian, round and round.
SongPlan menuLoop()
{
    SongPlan plan;
    plan.file = "alwaysloop.ogg";
    plan.seed = 0xA2;
    plan.key = {77, Mode::Lydian};
    plan.tempo = 96.0;
    plan.band = {Voice::MusicBox, Voice::Flute, Voice::Pluck, Voice::RoundBass, true};
    plan.pace = Pace::Gentle;
    plan.range = {-2, 9, 2};
    plan.bass = BassStyle::Calm;
    plan.comp = CompStyle::Arpeggio;
    plan.groove = GrooveStyle::Gentle;
    plan.sections = {{S::Theme, {0, 1, 0, 1, 5, 6, 1, 4}}, {S::Variation, {0, 1, 5, 6, 0, 1, 2, 4}}};
    plan.loops = true;
    return plan;
}

} // namespace

const std::vector<SongPlan>& songPlans()
{
    static const std::vector<SongPlan> plans = {redCatSong(), bouncySong(), marimbaSong(), menuLoop()};
    return plans;
}

synth::Stereo renderSong(const SongPlan& plan)
{
    const Score score = arrange(plan);
    Performance performance = perform(score, plan.seed, plan.loops ? loopRing : songRing);
    synth::Stereo& audio = performance.audio;
    if (plan.loops) {
        synth::wrapTail(audio, performance.length);
    } else {
        synth::fadeIn(audio, startFade);
        synth::fadeOut(audio, endingFade);
    }
    saturate(audio);
    synth::normalise(audio, musicPeak);
    return audio;
}

} // namespace music
