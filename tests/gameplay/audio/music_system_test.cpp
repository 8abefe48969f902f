// The level music: starting songs, the jukebox's choices, forced and unplayable songs,
// fades and the volume the engine is given.
#include "gameplay/audio/music_system.h"

#include "backend/ksound.h"
#include "framework/core/random.h"
#include "gameplay/settings/options.h"
#include "tests/gameplay/audio/audio_fixture.h"
#include "tests/support/log_capture.h"

#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

// Seconds per update, close to 60 updates a second.
constexpr double frame = 0.016;

// The engine keeps every preloaded song for the whole run in a table of 20, so all
// tests of a program share one folder of songs instead of each test its own.
class SongFolder {
public:
    SongFolder()
    {
        // mkdtemp writes the final name over the X's, so the pattern must be a writable array and
        // not a string literal.
        char pattern[] = "/tmp/glomsongs-XXXXXX";
        if (const char* made = mkdtemp(pattern))
            path_ = std::string(made) + "/";
        for (const char* name : {"a.wav", "b.wav", "c.wav"})
            writeWav(path_ + name, AudioTest::songLength);
    }
    ~SongFolder()
    {
        // With an error code remove_all reports a failed removal instead of throwing, which a
        // destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

const std::string& songFolder()
{
    // Created at the first call and removed at program exit, so every test hands the engine the
    // same paths.
    static SongFolder folder;
    return folder.path();
}

class MusicSystemTest : public AudioTest {
protected:
    // Song numbers are positions in this list: with the default, 1 is c.wav and 2 is b.wav.
    std::unique_ptr<MusicSystem> music(std::vector<std::string> names = {"a.wav", "c.wav", "b.wav"})
    {
        return std::make_unique<MusicSystem>(songFolder(), names);
    }

    // The song ends as if it had played out.
    static void endSong() { Mix_HaltMusic(); }

    static float engineVolume(const MusicSystem& system)
    {
        // Without a sound the answer is -1, which no real volume equals, so a comparison fails
        // instead of following a null pointer.
        return system.getEngineSound() ? system.getEngineSound()->getVolume() : -1.0f;
    }
};

TEST_F(MusicSystemTest, PlayingTheSongThatPlaysChangesNothing)
{
    auto system = music();
    system->playSong(1, false);
    ASSERT_TRUE(system->isPlaying());
    const KSound* sound = system->getEngineSound();

    LogCapture log;
    system->playSong(1, false);
    // The same sound object shows that the second request did not start the song over.
    EXPECT_EQ(system->getEngineSound(), sound);
    EXPECT_TRUE(log.contains("song already playing"));

    endSong();
    // The number is still that of the current song, but the song has ended, so the request starts
    // it again.
    system->playSong(1, false);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->getCurrentSong(), 1);

    system->playSong(2, false);
    EXPECT_EQ(system->getCurrentSong(), 2);
    // The list has songs 0 to 2; numbers outside it leave the current song in place.
    system->playSong(5, false);
    system->playSong(-1, false);
    EXPECT_EQ(system->getCurrentSong(), 2);
}

// Songs end by playing out and by being stopped; after either, the next differs.
TEST_F(MusicSystemTest, TheJukeboxNeverPlaysASongTwiceInARow)
{
    // A fixed seed gives the same choices on every run, so the counts below cannot fail by chance
    // now and then.
    Random::srand(20240611);
    auto system = music();
    system->setJukeboxOn(true);
    std::map<int, int> plays;
    int previous = MusicSystem::noSong;
    for (int i = 0; i < 1000; ++i) {
        // The previous round ended its song, so each update has to choose and start another.
        system->update(frame);
        ASSERT_TRUE(system->isPlaying()) << "song " << i;
        const int song = system->getCurrentSong();
        ASSERT_NE(song, previous) << "song " << i;
        ++plays[song];
        previous = song;
        // One round in ten ends through stop, which must not make the system forget which song
        // came last.
        if (i % 10 == 9)
            system->stop();
        else
            endSong();
    }
    ASSERT_EQ(plays.size(), 3u);
    // 1000 plays over three songs come to about 333 each; 250 leaves room for chance but would
    // catch a song that is clearly neglected.
    for (const auto& entry : plays)
        EXPECT_GT(entry.second, 250) << "song " << entry.first;
}

TEST_F(MusicSystemTest, AForcedSongIsPlayedAgainAndAgain)
{
    auto system = music();
    system->setForcedSong(0);
    system->setJukeboxOn(true);
    for (int i = 0; i < 20; ++i) {
        system->update(frame);
        EXPECT_EQ(system->getCurrentSong(), 0);
        EXPECT_TRUE(system->isPlaying());
        endSong();
    }
    system->clearForcedSong();
    system->update(frame);
    // Song 0 was the last one played, so the free choice has to fall on 1 or 2.
    EXPECT_NE(system->getCurrentSong(), 0);

    LogCapture log;
    // The last valid number is 2, so 3 is the first one past the end. Both requests are refused
    // and logged, and no song is forced.
    system->setForcedSong(3);
    system->setForcedSong(-2);
    EXPECT_EQ(system->getForcedSong(), MusicSystem::noSong);
    EXPECT_EQ(log.count("is not in the jukebox"), 2);
}

TEST_F(MusicSystemTest, ASongThatDoesNotPlayIsTriedOnce)
{
    LogCapture log;
    auto system = music({"a.wav", "gone.wav", "b.wav"});
    system->setJukeboxOn(true);
    int previous = MusicSystem::noSong;
    for (int i = 0; i < 200; ++i) {
        system->update(frame);
        ASSERT_TRUE(system->isPlaying()) << "song " << i;
        const int song = system->getCurrentSong();
        // With song 1 missing, the rule against repeats leaves 0 and 2 to take turns.
        EXPECT_NE(song, 1);
        EXPECT_NE(song, previous);
        previous = song;
        endSong();
    }
    EXPECT_TRUE(system->isSongBad(1));
    // The first failure marks the song as bad and later choices pass over it, so 200 rounds log a
    // single attempt.
    EXPECT_EQ(log.count("gone.wav does not play"), 1);
    EXPECT_EQ(log.count("songNum: 1"), 1);

    // Forced to the song that does not play, the jukebox keeps quiet.
    system->setForcedSong(1);
    system->stop();
    // Emptied here so that the count below covers only attempts made while the bad song is forced.
    log.clear();
    for (int i = 0; i < 50; ++i)
        system->update(frame);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(log.count("MusicSystem::playSong"), 0);
}

TEST_F(MusicSystemTest, WithoutSongFilesTheJukeboxKeepsQuiet)
{
    LogCapture log;
    auto system = music({"none1.wav", "none2.wav", "none3.wav"});
    system->setJukeboxOn(true);
    for (int i = 0; i < 100; ++i)
        system->update(frame);
    EXPECT_FALSE(system->isPlaying());
    // Each of the three songs is tried once and marked bad; the remaining updates try nothing.
    EXPECT_EQ(log.count("MusicSystem::playSong"), 3);
    // A fade with no song playing must be harmless too: 30 updates of 0.016 s make 0.48 s, well
    // past its end.
    system->fadeOut(0.3);
    for (int i = 0; i < 30; ++i)
        system->update(frame);
}

TEST_F(MusicSystemTest, AFadeStopsTheSongOnceItsTimeIsUp)
{
    struct Case {
        double seconds;
        double step;
        int steps; // until the song stops
    };
    // The song stops at the first step that reaches the full time: 0.3 / 0.016 = 18.75, so the
    // 19th. A time of zero or less stops it inside fadeOut, before any update.
    const Case cases[] = {{0.3, 0.1, 3}, {0.3, 0.05, 6}, {0.3, frame, 19}, {0.0, frame, 0}, {-1.0, frame, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s in steps of " << c.step);
        auto system = music();
        system->playSong(0, true);
        system->fadeOut(c.seconds);
        for (int i = 0; i < c.steps; ++i) {
            ASSERT_TRUE(system->isPlaying()) << "step " << i;
            system->update(c.step);
        }
        EXPECT_EQ(system->getEngineSound(), nullptr);
        EXPECT_EQ(Mix_PlayingMusic(), 0);
    }
}

TEST_F(MusicSystemTest, TheVolumeFallsWithTheFade)
{
    auto system = music();
    system->setMusicVolume(0.8);
    system->playSong(0, true);
    system->fadeOut(0.4);
    system->update(0.1);
    // The fade scales the set volume by the time left: 0.8 x 0.3 / 0.4 = 0.6, then 0.8 x 0.1 / 0.4
    // = 0.2.
    EXPECT_FLOAT_EQ(engineVolume(*system), 0.6f);
    system->update(0.2);
    EXPECT_FLOAT_EQ(engineVolume(*system), 0.2f);
    // A new song ends the fade.
    system->playSong(1, true);
    // Only 0.1 s of the old fade was left, so this step would have stopped the song had the fade
    // lived on.
    system->update(0.2);
    EXPECT_FLOAT_EQ(engineVolume(*system), 0.8f);
}

TEST_F(MusicSystemTest, TheEngineVolumeIsTheNearestPercent)
{
    struct Case {
        double volume;
        float engine;
    };
    // Halves go up, 50.5 to 51, while 50.49 falls to 50. Volumes outside 0 to 1 are brought to the
    // nearer end.
    const Case cases[] = {{0.505, 0.51f}, {0.5049, 0.5f}, {0.0, 0.0f}, {1.0, 1.0f}, {3.0, 1.0f}, {-1.0, 0.0f}};
    auto system = music();
    system->playSong(0, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        system->setMusicVolume(c.volume);
        // A new volume reaches the playing song at once, without an update.
        EXPECT_FLOAT_EQ(engineVolume(*system), c.engine);
    }
    Options::instance()->setMusicVolume(0.505);
    system->setMusicVolumeFromOptions();
    EXPECT_FLOAT_EQ(engineVolume(*system), 0.51f);
    // A system made afterwards takes the volume from the options by itself, with no setter called
    // on it.
    auto fresh = music();
    fresh->playSong(2, false);
    EXPECT_FLOAT_EQ(engineVolume(*fresh), 0.51f);
}

} // namespace
