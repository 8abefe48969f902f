// How the tunes are written: keys and chords, the melody's rules, and the
// arrangement of every planned piece.
#include "content/audio/music/arranger.h"
#include "content/audio/music/melody.h"
#include "content/audio/music/songs.h"
#include "content/audio/music/theory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

using namespace music;

TEST(Theory, DegreesBecomeTheKeysNotes)
{
    struct Case {
        Key key;
        int degree;
        int note;
    };
    const Key cMajor{60, Mode::Major}, dDorian{62, Mode::Dorian}, fLydian{65, Mode::Lydian};
    // Degrees count from 0 at the tonic, and 7 is the octave. The modes are told apart by their
    // own notes: the Dorian sixth is 62 + 9 = 71, the Lydian fourth 65 + 6 = 71, the minor third
    // 69 + 3 = 72 and the Mixolydian seventh 67 + 10 = 77.
    for (const Case& c : {Case{cMajor, 0, 60}, Case{cMajor, 2, 64}, Case{cMajor, 7, 72}, Case{cMajor, -1, 59},
                          Case{cMajor, -7, 48}, Case{dDorian, 5, 71}, Case{dDorian, 2, 65}, Case{fLydian, 3, 71},
                          Case{{69, Mode::Minor}, 2, 72}, Case{{67, Mode::Mixolydian}, 6, 77}}) {
        SCOPED_TRACE(testing::Message() << "tonic " << c.key.tonic << " degree " << c.degree);
        EXPECT_EQ(noteOf(c.key, c.degree), c.note);
    }
    // Wraps into 0 to 6 for negative degrees too, where a plain % would leave -1.
    EXPECT_EQ(degreeClass(-1), 6);
    EXPECT_EQ(degreeClass(15), 1);
}

TEST(Theory, ChordTonesAndVoicings)
{
    // The triad on root 0 is degrees 0, 2 and 4 in any octave, so 4 belongs to it and 3 does not.
    EXPECT_TRUE(isChordTone(4, 0));
    EXPECT_TRUE(isChordTone(-3, 0)); // the fifth an octave down
    EXPECT_FALSE(isChordTone(3, 0));
    EXPECT_EQ(nearestChordTone(4, 3), 4);
    EXPECT_EQ(nearestChordTone(0, 3), 4); // equally near 2 and 4: upward
    // On root 4 the tones are 4, 6 and 8; degree 5 lies midway between the first two, and the tie
    // again goes upward.
    EXPECT_EQ(nearestChordTone(4, 5), 6);
    // The choices around 5 are 0 and 7, and 7 is nearer; around 2 it is 0.
    EXPECT_EQ(nearestOctaveOf(0, 5), 7);
    EXPECT_EQ(nearestOctaveOf(0, 2), 0);
    for (int root = -3; root < 10; ++root) {
        const std::vector<int> voiced = voicedTriad(root, 2);
        ASSERT_EQ(voiced.size(), 3u);
        for (int degree : voiced) {
            EXPECT_TRUE(isChordTone(degree, root)) << "root " << root;
            // From -1 to 5 is seven degrees in a row, three either side of the centre 2, so each
            // note of a triad has exactly one place there whatever the root.
            EXPECT_GE(degree, -1);
            EXPECT_LE(degree, 5);
        }
    }
}

TEST(Melody, ThemeKeepsItsRulesAndComesBackTheSame)
{
    const MelodyRange range{-3, 8, 2};
    // One chord root for each four-beat bar: eight bars are 32 beats, so a theme that starts at
    // beat 16 must be over by beat 48.
    const std::vector<int> chords = {0, 3, 0, 4, 0, 3, 6, 0};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const MelodyWriter writer(range, Pace::Lively, seed);
        const Line theme = writer.theme(chords, 16.0);
        ASSERT_FALSE(theme.empty());
        // The same writer is asked again, so writing a theme must not use up any state that the
        // next call depends on.
        EXPECT_EQ(theme.size(), writer.theme(chords, 16.0).size());
        EXPECT_EQ(lastDegree(theme), lastDegree(writer.theme(chords, 16.0)));
        // Starting from 16 also stops the first tone from coming before the theme does. Rests
        // between tones are allowed, overlaps are not.
        double previousEnd = 16.0;
        for (const Tone& tone : theme) {
            EXPECT_GE(tone.degree, range.low);
            EXPECT_LE(tone.degree, range.high);
            EXPECT_GE(tone.beat, previousEnd - 1e-9) << "notes overlap";
            previousEnd = tone.beat + tone.length;
            const double inBar = tone.beat - 4.0 * std::floor(tone.beat / 4.0);
            // A tone at beat 25.5 is 1.5 beats into its bar, and (25.5 - 16) / 4 = 2.375 picks
            // chord 2.
            const int chord = chords[static_cast<std::size_t>((tone.beat - 16.0) / 4.0)];
            // Only tones that start on the first or third beat must fit the chord; those in
            // between may be passing notes.
            if (inBar == 0.0 || inBar == 2.0) {
                EXPECT_TRUE(isChordTone(tone.degree, chord)) << "beat " << tone.beat;
            }
        }
        EXPECT_LE(previousEnd, 16.0 + 32.0);
        EXPECT_EQ(degreeClass(lastDegree(theme)), 0) << "the theme closes on the tonic";
    }
}

TEST(Arrangement, EveryPieceHasTuneBassChordsAndDrumsAndNoBarIsAllOfIt)
{
    for (const SongPlan& plan : songPlans()) {
        SCOPED_TRACE(plan.file);
        const Score score = arrange(plan);
        EXPECT_EQ(score.lengthBeats, 4.0 * barCount(plan));
        std::set<Voice> voices;
        // Bars of the tune as their notes' (beat in bar, pitch): a piece of one bar
        // played over and over would have a single pattern.
        std::set<std::vector<std::pair<double, int>>> tuneBars;
        for (const Part& part : score.parts) {
            voices.insert(part.voice);
            std::map<int, std::vector<std::pair<double, int>>> bars;
            for (const Note& note : part.notes) {
                EXPECT_GE(note.beat, 0.0);
                EXPECT_LE(note.beat + note.length, score.lengthBeats + 1e-9);
                EXPECT_GE(note.pitch, 24);
                EXPECT_LE(note.pitch, 100);
                // Beat 9.5 falls in bar 2, counted from 0, at offset 1.5. Taking the offset lets
                // the same figure in different bars compare equal.
                const int bar = static_cast<int>(note.beat / 4.0);
                bars[bar].push_back({note.beat - 4.0 * bar, note.pitch});
            }
            // Bars from the lead and the answering voice share one set, where repeats collapse, so
            // the check below asks for eight different bars between them.
            if (part.voice == plan.band.lead || part.voice == plan.band.answer)
                for (const auto& [bar, notes] : bars)
                    tuneBars.insert(notes);
        }
        for (Voice needed : {plan.band.lead, plan.band.comp, plan.band.bass})
            EXPECT_EQ(voices.count(needed), 1u) << "voice " << static_cast<int>(needed);
        EXPECT_GE(tuneBars.size(), 8u);
        // More drum hits than bars, so on average over one a bar.
        EXPECT_GT(score.hits.size(), static_cast<std::size_t>(barCount(plan)));
    }
}

TEST(Arrangement, PiecesDifferInKeyTempoAndBand)
{
    std::set<int> tonics;
    std::set<double> tempos;
    std::set<Voice> leads;
    for (const SongPlan& plan : songPlans()) {
        // Taken modulo 12, tonics an octave apart, such as 60 and 72, count as the same key note.
        tonics.insert(plan.key.tonic % 12);
        tempos.insert(plan.tempo);
        leads.insert(plan.band.lead);
    }
    // A set as large as the list of pieces means no two share a value. Tonic, tempo and lead voice
    // are each checked alone, so a new piece needs its own of all three.
    EXPECT_EQ(tonics.size(), songPlans().size());
    EXPECT_EQ(tempos.size(), songPlans().size());
    EXPECT_EQ(leads.size(), songPlans().size());
}
