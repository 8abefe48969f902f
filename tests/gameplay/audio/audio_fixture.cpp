#include "tests/gameplay/audio/audio_fixture.h"

#include "gameplay/audio/intro_loop.h"
#include "gameplay/audio/music_system.h"
#include "gameplay/audio/sound_bank.h"
#include "gameplay/settings/options.h"
#include "tests/support/test_folder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <fstream>

namespace {

constexpr int rate = 44100;
constexpr int desktopWidth = 1920;
constexpr int desktopHeight = 1080;

void put16(std::ofstream& out, std::uint16_t v)
{
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v)
{
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

class OpenMixer : public testing::Environment {
public:
    void TearDown() override
    {
        if (!Mix_QuerySpec(nullptr, nullptr, nullptr))
            return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
};

[[maybe_unused]] testing::Environment* const mixer = testing::AddGlobalTestEnvironment(new OpenMixer);

} // namespace

void writeWav(const std::string& path, int milliseconds)
{
    const auto samples = static_cast<std::uint32_t>(rate * milliseconds / 1000);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        put16(out, (i / 50) % 2 ? 0x0400 : 0xFC00);
    if (!out)
        ADD_FAILURE() << "cannot write " << path;
}

void AudioTest::SetUp()
{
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
