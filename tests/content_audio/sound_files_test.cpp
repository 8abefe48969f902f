// The files the tool writes into the sounds folder, read back as the game reads
// them: the list with TinyXML, the samples as WAV, the music through the decoder.
#include "content/audio/music/songs.h"
#include "content/audio/sound_files.h"
#include "tests/content_audio/audio_checks.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

namespace fs = std::filesystem;
using audiotest::builtSoundsFolder;
using audiotest::readBytes;

namespace {

constexpr double shortestSong = 60.0, longestSong = 120.0;
// The effects the game's own code plays by name.
const char* const gamePlays[] = {"puff",  "yumyum", "levelcomplete", "clock", "buzz",
                                 "click", "scream", "womanscream",   "cat"};

// Reading goes on after a fault, so problem holds the last one found. The files of effects and of
// loops go into one list, as both are checked the same way.
struct Listed {
    std::set<std::string> effects, loops;
    std::vector<std::string> files; // every sample file named, without extension
    std::string problem;
};

// The list as the game's loader reads it: children of the root by name.
Listed readList(const fs::path& path)
{
    Listed listed;
    TiXmlDocument document(path.string().c_str());
    if (!document.LoadFile() || !document.RootElement()) {
        listed.problem = "soundeffects.xml does not load";
        return listed;
    }
    for (const TiXmlElement* e = document.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char* name = e->Attribute("name");
        if (!name) {
            listed.problem = "an element without a name";
            continue;
        }
        // Elements with any other tag are passed over, but a missing name has already been
        // reported for them above.
        if (e->ValueStr() == "sound") {
            listed.effects.insert(name);
            for (const TiXmlElement* s = e->FirstChildElement("sample"); s; s = s->NextSiblingElement("sample")) {
                double volume = 0.0;
                // The query fails on a missing or non-numeric volume, and a volume of 0 is refused
                // as well.
                const bool hasVolume = s->QueryDoubleAttribute("volume", &volume) == TIXML_SUCCESS && volume > 0.0;
                if (!s->Attribute("filename") || !hasVolume)
                    listed.problem = std::string("a sample of ") + name + " lacks its file or volume";
                else
                    listed.files.push_back(s->Attribute("filename"));
            }
        } else if (e->ValueStr() == "loopsound") {
            int slots = 0;
            if (!e->Attribute("filename") || e->QueryIntAttribute("num", &slots) != TIXML_SUCCESS || slots < 1)
                listed.problem = std::string("loop sound ") + name + " lacks its file or slots";
            else
                listed.files.push_back(e->Attribute("filename"));
            listed.loops.insert(name);
        }
    }
    return listed;
}

// Returns void because the ASSERT macros need it. A failed one leaves only this function, and the
// test that called it carries on.
void expectSoundFolder(const fs::path& folder)
{
    const Listed listed = readList(folder / "soundeffects.xml");
    ASSERT_EQ(listed.problem, "");
    for (const char* needed : gamePlays)
        EXPECT_EQ(listed.effects.count(needed), 1u) << needed;
    EXPECT_FALSE(listed.loops.empty());
    std::vector<std::string> files = listed.files;
    // Checked by its own name as well as the files taken from the list.
    files.push_back("silence");
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const audiotest::WavFile wav = audiotest::readWav(readBytes(folder / (file + ".wav")));
        EXPECT_EQ(wav.problem, "");
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.rate, 44100);
        EXPECT_FALSE(wav.samples.empty());
        // std::abs works on int here, so -32768 becomes 32768 without overflow.
        const auto quieter = [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); };
        const auto loudest = std::max_element(wav.samples.begin(), wav.samples.end(), quieter);
        // For an empty file max_element returns the end, which must not be read; the check above
        // records the failure but does not stop.
        if (loudest != wav.samples.end()) {
            // toPcm16 holds loud samples at 32767 either way, so a sample that reaches it counts
            // as clipped, while 32766 passes.
            EXPECT_LT(std::abs(*loudest), 32767) << "clipped";
        }
    }
}

void expectMusic(const fs::path& folder)
{
    for (const music::SongPlan& plan : music::songPlans()) {
        SCOPED_TRACE(plan.file);
        const audiotest::OggFile ogg = audiotest::decodeOgg(readBytes(folder / plan.file));
        // Ends the whole function on failure, so the pieces after one that does not decode are not
        // checked.
        ASSERT_EQ(ogg.problem, "");
        EXPECT_EQ(ogg.channels, 2);
        EXPECT_EQ(ogg.rate, 44100);
        const double seconds = synth::secondsOf(ogg.frames);
        if (plan.loops) {
            // Four beats to a bar at 60 / tempo seconds each: 16 bars at tempo 120 last 32
            // seconds, or 1411200 frames at 44100 Hz.
            const double bars = music::barCount(plan) * 4.0 * 60.0 / plan.tempo;
            EXPECT_EQ(ogg.frames, synth::samplesFor(bars)) << "the decoded loop is exactly its bars long";
        } else {
            EXPECT_GE(seconds, shortestSong);
            EXPECT_LE(seconds, longestSong);
        }
        // Measured after decoding, because lossy coding can push a peak above that of the samples
        // that went in.
        EXPECT_LT(synth::peak(ogg.audio), 1.0f) << "clipped";
        EXPECT_GT(synth::peak(ogg.audio), 0.5f);
    }
}

// Counts the entries directly in the folder; a default-made iterator marks the end.
std::size_t fileCount(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

} // namespace

TEST(SoundFiles, ToolWritesEveryFileTheListNamesThenOnlyWhatChanged)
{
    const fs::path assets = fs::path(testFolder()) / "assets";
    const sounds::SoundReport first = sounds::writeSounds(assets.string());
    ASSERT_TRUE(first.ok);
    // Counts on a fresh test folder: a matching file left from an earlier run would be listed here
    // instead of under written.
    EXPECT_TRUE(first.unchanged.empty());
    const fs::path folder = assets / "sounds";
    // A temporary file left behind would make the folder's count larger than the report's.
    EXPECT_EQ(first.written.size(), fileCount(folder)) << "no half-written files are left beside them";
    expectSoundFolder(folder);
    expectMusic(folder);

    // Made again, every byte is the same, so nothing is written; a damaged file is
    // put right and only it.
    std::ofstream(folder / "puff.wav", std::ios::binary | std::ios::trunc) << "not a sound";
    // The damaged file was closed at the end of the statement above, so this run sees the bad
    // bytes on disk.
    const sounds::SoundReport second = sounds::writeSounds(assets.string());
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(second.written, std::vector<std::string>{"puff.wav"});
    // If the first run wrote N files, the second must report the other N - 1 as unchanged.
    EXPECT_EQ(second.unchanged.size(), first.written.size() - 1);
    EXPECT_EQ(audiotest::readWav(readBytes(folder / "puff.wav")).problem, "");
}

TEST(SoundFiles, UnwritableFolderIsReported)
{
    // A plain file stands where the folder has to go, so making the folder fails whatever the
    // user's permissions. The failure must come back in the report, as a thrown exception would
    // fail the test.
    const fs::path blocker = fs::path(testFolder()) / "blocked";
    std::ofstream(blocker) << "a file where the data folder should be";
    EXPECT_FALSE(sounds::writeSounds(blocker.string()).ok);
}

TEST(SoundFiles, BuildLaidOutWhatTheToolMakes)
{
    // Reads the real build output beside the test program, not a test folder, so the sounds must
    // have been laid out before this runs.
    const fs::path built = builtSoundsFolder();
    expectSoundFolder(built);
    expectMusic(built);
    // The build ran the tool in another process; what it wrote is what the tool
    // makes here and now, byte for byte.
    for (const sounds::MadeFile& file : sounds::effectFiles())
        EXPECT_TRUE(readBytes(built / file.name) == file.bytes) << file.name;
    // Only the last planned piece is made again and compared byte for byte; the others are covered
    // by expectMusic alone.
    const std::optional<sounds::MadeFile> loop = sounds::musicFile(music::songPlans().back());
    ASSERT_TRUE(loop);
    EXPECT_TRUE(readBytes(built / loop->name) == loop->bytes) << loop->name;
}
