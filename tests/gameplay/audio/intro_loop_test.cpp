// The menu loop: playing, fading in and out, and its volume.
#include "gameplay/audio/intro_loop.h"

#include "backend/ksound.h"
#include "gameplay/settings/options.h"
#include "tests/gameplay/audio/audio_fixture.h"
#include "tests/support/log_capture.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

// Changes no audio and serves only as a marker: SDL_mixer drops a channel's effects when its
// playback ends, so a marker still registered later proves that the sound was never restarted.
void silentEffect(int, void*, int, void*)
{
}

class IntroLoopTest : public AudioTest {
protected:
    std::unique_ptr<IntroLoop> loop()
    {
        // The file lasts just 200 ms, so that a short wait is enough to see it loop.
        writeSound("alwaysloop.ogg", 200); // the mixer tells WAV from Ogg by content
        return std::make_unique<IntroLoop>(folder() + "alwaysloop.ogg");
    }

    static float volume(const IntroLoop& intro) { return intro.getEngineSound().getVolume(); }
};

TEST_F(IntroLoopTest, PlayingLoopsAtTheMusicVolume)
{
    Options::instance()->setMusicVolume(0.505);
    auto intro = loop();
    intro->play();
    EXPECT_TRUE(intro->isPlaying());
    // The engine gets whole percents: 50.5 goes up to 51.
    EXPECT_FLOAT_EQ(volume(*intro), 0.51f);
    SDL_Delay(400); // longer than the file
    EXPECT_TRUE(intro->isPlaying());

    Options::instance()->setMusicVolume(0.25);
    intro->updateVolumeFromOptions();
    EXPECT_FLOAT_EQ(volume(*intro), 0.25f);
}

TEST_F(IntroLoopTest, FadingInWhilePlayingDropsToSilenceWithoutARestart)
{
    auto intro = loop();
    intro->play();
    const int channel = intro->getEngineSound().getChannel();
    ASSERT_GE(channel, 0);
    ASSERT_NE(Mix_RegisterEffect(channel, &silentEffect, nullptr, nullptr), 0);

    intro->fadeIn(0.5);
    EXPECT_FLOAT_EQ(volume(*intro), 0.0f);
    intro->update(0.25);
    // 0.25 s of a 0.5 s fade gives half the volume.
    EXPECT_FLOAT_EQ(volume(*intro), 0.5f);
    EXPECT_TRUE(intro->isFadingIn());
    intro->update(0.25);
    EXPECT_FLOAT_EQ(volume(*intro), 1.0f);
    EXPECT_FALSE(intro->isFadingIn());
    EXPECT_EQ(intro->getEngineSound().getChannel(), channel);
    // Unregistering succeeds only if the marker is still on the channel. The channel number alone
    // would not do, as a restarted sound could get the same one.
    EXPECT_NE(Mix_UnregisterEffect(channel, &silentEffect), 0) << "restarted";
}

TEST_F(IntroLoopTest, FadingOutStopsTheLoopOnceItsTimeIsUp)
{
    auto intro = loop();
    intro->play();
    intro->fadeOut(0.3);
    intro->update(0.1);
    // 0.2 of 0.3 s are left, which is 0.667 and becomes 0.67 as a whole percent.
    EXPECT_FLOAT_EQ(volume(*intro), 0.67f);
    intro->update(0.1);
    EXPECT_TRUE(intro->isPlaying());
    intro->update(0.1);
    EXPECT_FALSE(intro->isPlaying());
    EXPECT_FALSE(intro->isFadingOut());

    // A fade of no length takes effect in the call itself, without an update: full volume at once
    // here, and a stop at once below. A fade with a length starts the loop at silence.
    intro->fadeIn(0.0);
    EXPECT_TRUE(intro->isPlaying());
    EXPECT_FLOAT_EQ(volume(*intro), 1.0f);
    intro->fadeOut(0.0);
    EXPECT_FALSE(intro->isPlaying());
    intro->fadeIn(0.2);
    EXPECT_TRUE(intro->isPlaying());
    EXPECT_FLOAT_EQ(volume(*intro), 0.0f);
}

TEST_F(IntroLoopTest, AFadeOutOverridesAFadeIn)
{
    auto intro = loop();
    intro->fadeIn(1.0);
    intro->fadeOut(0.2);
    EXPECT_FALSE(intro->isFadingIn());
    intro->update(0.1);
    // The fade out counts down from full volume, not from the silence the fade in had reached:
    // half its time gives 0.5.
    EXPECT_FLOAT_EQ(volume(*intro), 0.5f);
    intro->update(0.1);
    EXPECT_FALSE(intro->isPlaying());
}

TEST_F(IntroLoopTest, WithoutItsFileTheLoopIsSilent)
{
    LogCapture log;
    IntroLoop intro(folder() + "alwaysloop.ogg");
    EXPECT_TRUE(log.contains("file doesn't exists!!!!"));
    EXPECT_TRUE(log.contains("intro loop failed to load"));
    // With nothing loaded, each of these calls has to pass without effect, including updates in
    // the middle of a fade and beyond its end.
    intro.play();
    intro.fadeIn(0.5);
    intro.update(0.25);
    intro.fadeOut(0.5);
    intro.update(1.0);
    EXPECT_FALSE(intro.isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

} // namespace
