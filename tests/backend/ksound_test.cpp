/*
 * Runs sounds and music through a real SDL_mixer device and compares the sound object's view with
 * the mixer's own. Samples take a channel when played and give it up when stopped, destroyed,
 * reloaded or played out, the last of these on the audio thread. Music uses a single shared stream
 * and a fixed set of static slots that stay filled between tests, so the order of the music tests
 * matters.
 */
#include "backend/ksound.h"
#include "tests/support/log_capture.h"
#include "tests/support/wav_files.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Mono 16-bit PCM, a quiet square wave.
std::string writeWav(const std::string& name, int milliseconds)
{
    const std::string path = std::string(std::getenv("HOME")) + "/" + name;
    writeTestWav(path, milliseconds);
    return path;
}

// Writes the bytes unchanged, to make files that are broken on purpose.
std::string writeBytes(const std::string& name, const std::string& bytes)
{
    const std::string path = std::string(std::getenv("HOME")) + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Opens the mixer anew for each test. Sounds held in a test's local variables are destroyed before
// TearDown runs, so they release their data while the mixer is still open.
class KSoundTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048), 0) << Mix_GetError();
    }

    void TearDown() override
    {
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    std::unique_ptr<KSound> sample(int milliseconds, bool loop)
    {
        auto sound = std::make_unique<KSound>();
        const std::string path = writeWav("s" + std::to_string(milliseconds) + ".wav", milliseconds);
        // An EXPECT is used because an ASSERT cannot appear in a function that returns a value.
        // The file name holds just the length, so samples of equal length share one file.
        EXPECT_TRUE(sound->loadSampleFile(path.c_str(), 100, loop, false));
        return sound;
    }

    // The hook runs on the audio thread; the dummy driver plays in real time.
    static bool waitUntilChannelFreed(const KSound& sound)
    {
        // Waits at most 200 * 10 ms, or two seconds, so a channel that is never released fails the
        // test instead of hanging it.
        for (int i = 0; i < 200 && sound.getChannel() != -1; ++i)
            SDL_Delay(10);
        return sound.getChannel() == -1;
    }
};

// A mixer effect is dropped when its channel stops, so it shows whether a sample restarted.
void silentEffect(int, void*, int, void*)
{
}

TEST_F(KSoundTest, FilesThatDoNotLoadLeaveASilentSound)
{
    // The truncated header is given its length of 16 explicitly, because it contains zero bytes
    // that would otherwise end the string early.
    const std::string cases[] = {
        std::string(std::getenv("HOME")) + "/missing.wav",
        writeBytes("empty.wav", ""),
        writeBytes("truncated.wav", std::string("RIFF\x10\0\0\0WAVEfmt ", 16)),
        writeBytes("noise.wav", std::string(300, '\x7f')),
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        LogCapture log;
        KSound sound;
        EXPECT_FALSE(sound.loadSampleFile(path.c_str(), 100, false, false));
        EXPECT_TRUE(log.contains("Fialed to load file " + path));
        // The name is kept even though loading failed.
        EXPECT_EQ(sound.getName(), path);
        // From here on each call has no sample to work with and must neither crash nor take a
        // channel.
        sound.playSample();
        sound.setVolume(50);
        EXPECT_FALSE(sound.isPlaying());
        sound.stopSample();
        EXPECT_EQ(sound.getChannel(), -1);
        // Channel -1 makes the mixer count all playing channels.
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
}

TEST_F(KSoundTest, NewSoundHasNoNameFullVolumeAndNoChannel)
{
    KSound sound;
    EXPECT_EQ(sound.getName(), "no name");
    EXPECT_FLOAT_EQ(sound.getVolume(), 1.0f);
    EXPECT_EQ(sound.getChannel(), -1);
    EXPECT_FALSE(sound.isPlaying());
    // Passing -1 asks for the number of channels without changing it. SDL_mixer itself starts with
    // 8, so the 16 must have been requested.
    EXPECT_EQ(Mix_AllocateChannels(-1), 16);
}

TEST_F(KSoundTest, VolumeIsClampedAndReachesThePlayingChannel)
{
    struct Case {
        int percent;
        float volume;
        int mixer;
    };
    // The mixer's scale ends at 128 and fractions are cut: 33 percent gives 42.24, so 42. The
    // integer extremes check that clamping copes with any input.
    const Case cases[] = {{150, 1.0f, 128},     {-5, 0.0f, 0},      {50, 0.5f, 64}, {100, 1.0f, 128},
                          {INT_MAX, 1.0f, 128}, {INT_MIN, 0.0f, 0}, {33, 0.33f, 42}};
    // A looping sample keeps its channel for all cases, so the mixer volume can be read back each
    // time.
    auto sound = sample(2000, true);
    sound->playSample();
    const int channel = sound->getChannel();
    ASSERT_GE(channel, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        sound->setVolume(c.percent);
        EXPECT_FLOAT_EQ(sound->getVolume(), c.volume);
        EXPECT_EQ(Mix_Volume(channel, -1), c.mixer);
    }
}

TEST_F(KSoundTest, PlayingASampleAgainRestartsItButNeverTwiceAtOnce)
{
    auto sound = sample(2000, false);
    sound->setVolume(50);
    sound->playSample();
    const int first = sound->getChannel();
    ASSERT_GE(first, 0);
    // The effect serves as a marker on the running playback.
    ASSERT_NE(Mix_RegisterEffect(first, &silentEffect, nullptr, nullptr), 0);

    sound->playSample();
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 1);
    // Zero means the effect was no longer registered, so the channel did stop before playing
    // again.
    EXPECT_EQ(Mix_UnregisterEffect(first, &silentEffect), 0) << "not restarted";
    // The restarted playback must still have the 50 percent set earlier, 64 on the mixer's scale.
    EXPECT_EQ(Mix_Volume(sound->getChannel(), -1), 64);
}

TEST_F(KSoundTest, PlayingALoopingSampleAgainOnlySetsItsVolume)
{
    auto sound = sample(200, true);
    sound->playSample();
    const int channel = sound->getChannel();
    ASSERT_GE(channel, 0);
    ASSERT_NE(Mix_RegisterEffect(channel, &silentEffect, nullptr, nullptr), 0);

    sound->setVolume(25);
    // Changes the mixer's volume behind the sound's back. Playing again must bring back 25
    // percent, which is 32.
    Mix_Volume(channel, 128);
    sound->playSample();
    EXPECT_EQ(sound->getChannel(), channel);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Volume(channel, -1), 32);
    // The marker is still there, so the loop was never interrupted.
    EXPECT_NE(Mix_UnregisterEffect(channel, &silentEffect), 0) << "restarted";

    SDL_Delay(400); // longer than the file: a looping sample goes on
    EXPECT_TRUE(sound->isPlaying());
}

TEST_F(KSoundTest, ASampleThatPlayedOutGivesUpItsChannel)
{
    auto sound = sample(10, false);
    sound->playSample();
    // No call ends this sample; the channel number is cleared from the audio thread once the 10 ms
    // have played.
    ASSERT_TRUE(waitUntilChannelFreed(*sound));
    EXPECT_FALSE(sound->isPlaying());

    sound->playSample(); // and it can play again
    EXPECT_TRUE(waitUntilChannelFreed(*sound));
}

TEST_F(KSoundTest, StoppingOrDestroyingAPlayingSampleSilencesOnlyIt)
{
    auto stopped = sample(2000, true);
    auto destroyed = sample(2000, false);
    auto other = sample(1000, false);
    stopped->playSample();
    destroyed->playSample();
    other->playSample();
    ASSERT_EQ(Mix_Playing(-1), 3);

    stopped->stopSample();
    EXPECT_FALSE(stopped->isPlaying());
    EXPECT_EQ(stopped->getChannel(), -1);
    stopped->stopSample(); // twice is harmless

    destroyed.reset();
    // One sample was stopped and one destroyed, which leaves the third untouched.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(other->isPlaying());

    // The freed channels go to new samples without the old owners getting in the way.
    stopped->playSample();
    // With the stopped sample playing again and this new one, the count returns to three.
    auto next = sample(1000, false);
    next->playSample();
    EXPECT_EQ(Mix_Playing(-1), 3);
}

TEST_F(KSoundTest, LoadingASecondFileReplacesTheFirst)
{
    KSound sound;
    const std::string a = writeWav("a.wav", 2000);
    const std::string b = writeWav("b.wav", 10);
    ASSERT_TRUE(sound.loadSampleFile(a.c_str(), 100, true, false));
    sound.playSample();
    ASSERT_TRUE(sound.isPlaying());
    // Loading while the first file loops must stop it first. The new file does not start by
    // itself, so no channel is playing afterwards.
    ASSERT_TRUE(sound.loadSampleFile(b.c_str(), 100, false, false));
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(sound.getName(), b);
}

TEST_F(KSoundTest, StubsWriteTheirLine)
{
    LogCapture log;
    KSound sound;
    sound.initStream();
    sound.pause();
    EXPECT_TRUE(log.contains("!!!KSound::initStream stub."));
    EXPECT_TRUE(log.contains("!!!KSound::pause stub."));
}

// A hang fails the test at once: SDL catches SIGTERM, so a deadlocked test would
// otherwise sit until it is killed.
class Watchdog {
public:
    // The thread sleeps until it is told that the work is done or the time runs out. The condition
    // is checked under the lock, so a finish that comes before the wait begins is noticed too.
    explicit Watchdog(int seconds)
        : thread_([this, seconds] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!wake_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; })) {
                  std::fprintf(stderr, "Deadlock: the sound operations did not finish\n");
                  // Ends the process without running destructors or exit handlers, which could
                  // block on the same stuck locks.
                  std::_Exit(3);
              }
          })
    {
    }

    ~Watchdog()
    {
        {
            // Setting the flag under the lock keeps the wake-up from slipping in between the
            // thread's check and its sleep.
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        // A thread that is still joinable when destroyed would terminate the program.
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    // Declared last because members are initialised in this order: the mutex, condition and flag
    // must exist before the thread starts using them.
    std::thread thread_;
};

// The main thread plays, stops and destroys short samples as fast as it can while the
// audio thread finishes them; a lock held across a mixer call hangs this within a second.
TEST_F(KSoundTest, MainAndAudioThreadShareTheChannelsSafely)
{
    // Declared first, so it is destroyed last and also guards the destruction of the sounds.
    Watchdog watchdog(30);
    // At 1 ms and 30 ms, the samples keep ending while the main thread is working on them.
    const std::string shortPath = writeWav("tick.wav", 1);
    const std::string longPath = writeWav("tock.wav", 30);
    std::vector<std::unique_ptr<KSound>> sounds;
    const Uint32 start = SDL_GetTicks();
    // Stops after two seconds or 200000 steps, whichever comes first.
    for (int i = 0; i < 200000 && SDL_GetTicks() - start < 2000; ++i) {
        // Up to 24 sounds compete for 16 channels, so some plays may find none free. Refilling
        // before each step also keeps the list from being empty when its size is used as a divisor
        // below.
        if (sounds.size() < 24) {
            auto sound = std::make_unique<KSound>();
            const std::string& path = i % 3 ? shortPath : longPath;
            ASSERT_TRUE(sound->loadSampleFile(path.c_str(), 100, i % 7 == 0, false));
            sounds.push_back(std::move(sound));
        }
        KSound& sound = *sounds[(i * 7) % sounds.size()];
        // Of five steps, two play, one stops, one sets the volume and queries, and one destroys a
        // sound that may still be playing.
        switch (i % 5) {
        case 0:
        case 1:
            sound.playSample();
            break;
        case 2:
            sound.stopSample();
            break;
        case 3:
            sound.setVolume(i % 120);
            (void)sound.isPlaying();
            break;
        default:
            sounds.erase(sounds.begin() + (i % sounds.size()));
            break;
        }
        if (i % 500 == 0)
            SDL_Delay(1);
    }
    // Destroys the remaining sounds while the audio thread is still running; none may leave a
    // channel playing.
    sounds.clear();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// --- music -----------------------------------------------------------------------

TEST_F(KSoundTest, OnlyPreloadedMusicCanBeSelected)
{
    LogCapture log;
    KSound sound;
    EXPECT_FALSE(sound.loadStreamFromPtr("never-preloaded.ogg"));
    EXPECT_TRUE(log.contains("Music needs to be preloaded never-preloaded.ogg"));
    // A refused selection leaves the name as it was.
    EXPECT_EQ(sound.getName(), "no name");
}

TEST_F(KSoundTest, AnySoundStopsTheOneMusicChannel)
{
    // Slots are never given back, and this test needs two free ones.
    if (KSound::preloadedMusicCount() > KSound::kMusicSlotCount - 2)
        GTEST_SKIP() << "the music slots were filled earlier in this program";
    const std::string first = writeWav("first.wav", 3000);
    const std::string second = writeWav("second.wav", 3000);
    KSound::preloadMusic(first.c_str());
    KSound::preloadMusic(second.c_str());
    KSound playing;
    KSound stopping;
    ASSERT_TRUE(playing.loadStreamFromPtr(first.c_str()));
    ASSERT_TRUE(stopping.loadStreamFromPtr(second.c_str()));
    EXPECT_EQ(playing.getName(), first);

    // Set before playback starts, the volume must reach the music stream as 128 * 0.5 = 64.
    playing.setVolume(50);
    playing.playMusic(true);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    EXPECT_TRUE(playing.isPlaying());
    EXPECT_FALSE(stopping.isPlaying()); // another stream is on

    // This sound is not the one being heard, yet its stop ends the shared stream, and the sound
    // that was playing must notice.
    stopping.stopMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_FALSE(playing.isPlaying());
    stopping.stopMusic(); // nothing playing: nothing to do
}

// Last, since the twenty slots stay taken for the rest of the program.
TEST_F(KSoundTest, PreloadingKeepsOneSlotPerPathUntilTheTwentyAreTaken)
{
    LogCapture log;
    // No such files exist, so the slots can be filled without loading any music.
    const std::string base = std::string(std::getenv("HOME")) + "/nothing";
    KSound::preloadMusic((base + "-a.ogg").c_str());
    EXPECT_TRUE(log.contains("Failed to load file " + base + "-a.ogg"));
    // Counted after the failed load, which has already used up a slot. The repeated path below
    // must not take another.
    const int taken = KSound::preloadedMusicCount();
    KSound::preloadMusic((base + "-a.ogg").c_str());
    EXPECT_TRUE(log.contains("Already have " + base + "-a.ogg"));
    EXPECT_EQ(KSound::preloadedMusicCount(), taken);

    for (int i = taken; i < KSound::kMusicSlotCount; ++i)
        KSound::preloadMusic((base + std::to_string(i) + ".ogg").c_str());
    EXPECT_EQ(KSound::preloadedMusicCount(), 20);
    // Filling the last slot is still fine; the complaint may come just with the next new path.
    EXPECT_FALSE(log.contains("Out of preloadedMusic slots"));
    KSound::preloadMusic((base + "-one-too-many.ogg").c_str());
    EXPECT_EQ(log.count("Out of preloadedMusic slots"), 1);

    // A slot whose file failed still selects, and gives a sound that stays silent.
    KSound sound;
    EXPECT_TRUE(sound.loadStreamFromPtr((base + "-a.ogg").c_str()));
    sound.playMusic(true);
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

} // namespace
