/*
 * Each audio test gets a fresh fake desktop and full volumes in SetUp, while the mixer is opened
 * only when no earlier test has done so. TearDown destroys the audio singletons, silences the
 * mixer and drops the desktop, so no sound or setting object carries over. The file helpers write
 * into the test's own folder.
 */
#include "tests/gameplay/audio/audio_fixture.h"

#include "gameplay/audio/intro_loop.h"
#include "gameplay/audio/music_system.h"
#include "gameplay/audio/sound_bank.h"
#include "gameplay/settings/options.h"
#include "tests/support/test_folder.h"
#include "tests/support/wav_files.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr int rate = kTestWavRate;
constexpr int desktopWidth = 1920;
constexpr int desktopHeight = 1080;

} // namespace

void writeWav(const std::string& path, int milliseconds)
{
    if (!writeTestWav(path, milliseconds))
        ADD_FAILURE() << "cannot write " << path;
}

void AudioTest::SetUp()
{
    // Mix_QuerySpec returns 0 while no audio device is open.
    if (!Mix_QuerySpec(nullptr, nullptr, nullptr)) {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(rate, AUDIO_S16LSB, 2, 2048), 0) << Mix_GetError();
    }
    desktop_ = std::make_unique<FakeDesktop>(desktopWidth, desktopHeight);
    Options::instance()->setMusicVolume(1.0);
    Options::instance()->setEffectVolume(1.0);
}

void AudioTest::TearDown()
{
    SoundBank::destroy();
    MusicSystem::destroy();
    IntroLoop::destroy();
    // Channel -1 stands for every channel; music is not on a channel and needs its own halt.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    desktop_.reset();
}

std::string AudioTest::folder() const
{
    return testFolder();
}

void AudioTest::writeSound(const std::string& name, int milliseconds) const
{
    writeWav(folder() + name, milliseconds);
}

void AudioTest::writeText(const std::string& name, const std::string& text) const
{
    ::writeText(folder() + name, text);
}
