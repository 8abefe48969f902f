// Loop sounds: who gets the slots, who keeps them, and who is told when one is lost.
#include "gameplay/audio/loop_sound.h"

#include "gameplay/audio/loop_sound_sample.h"
#include "tests/gameplay/audio/audio_fixture.h"
#include "world/sound_user.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

namespace {

// A marker without effect on the audio. SDL_mixer removes it when the channel's playback ends, so
// finding it later shows that the sound ran on.
void silentEffect(int, void*, int, void*)
{
}

// Remembers what it was told, and asks for its loop sound as an entity does: with the
// slot its last request answered, forgotten when it is released.
class User : public LoopSoundUser {
public:
    void onLoopSoundReleased(int channel) override
    {
        released.push_back(channel);
        slot = LoopSound::noSlot;
    }

    int ask(LoopSound& loop, float volume, float pan = 0.0f)
    {
        // The old slot goes in and the answer replaces it, so a user whose slot was taken learns
        // of it only here.
        slot = loop.play(volume, pan, slot, this);
        return slot;
    }

    int slot = LoopSound::noSlot;
    std::vector<int> released;
};

class LoopSoundTest : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        writeSound("hum.wav", 200);
    }

    std::unique_ptr<LoopSound> loop(int slots)
    {
        return std::make_unique<LoopSound>(folder(), "hum", slots, 1.0f, master_);
    }

    double master_ = 1.0;
};

TEST_F(LoopSoundTest, ALouderUserTakesTheQuietestSlotWithoutTheHolderBeingTold)
{
    auto hum = loop(2);
    User first, second, third;
    EXPECT_EQ(first.ask(*hum, 0.8f), 0);
    EXPECT_EQ(second.ask(*hum, 0.5f), 1);
    // Both slots are held, at 0.8 and 0.5, so 0.9 takes slot 1, the quieter one.
    EXPECT_EQ(third.ask(*hum, 0.9f), 1);
    EXPECT_EQ(hum->getSlot(1).getUser(), &third);
    // The second user still believes it holds slot 1, since only stopping or a request too quiet
    // sends the release call.
    EXPECT_TRUE(second.released.empty());

    // Its next request finds the slot taken, and no holder quieter than itself.
    EXPECT_EQ(second.ask(*hum, 0.5f), LoopSound::noSlot);
    EXPECT_EQ(hum->getSlot(1).getUser(), &third);
    // Louder now than the first user, it takes that one's slot.
    EXPECT_EQ(second.ask(*hum, 0.85f), 0);
    EXPECT_TRUE(first.released.empty());
    // The holders are now at 0.85 and 0.9, so 0.8 finds nobody quieter to replace.
    EXPECT_EQ(first.ask(*hum, 0.8f), LoopSound::noSlot);
    EXPECT_TRUE(first.released.empty() && second.released.empty() && third.released.empty());
}

TEST_F(LoopSoundTest, AHolderAskingAgainGoesOnWithoutARestart)
{
    auto hum = loop(1);
    User user;
    ASSERT_EQ(user.ask(*hum, 1.0f), 0);
    LoopSoundSample& slot = hum->getSlot(0);
    const int channel = slot.getChannel();
    ASSERT_GE(channel, 0);
    ASSERT_NE(Mix_RegisterEffect(channel, &silentEffect, nullptr, nullptr), 0);

    EXPECT_EQ(user.ask(*hum, 0.5f, -1.2f), 0);
    EXPECT_EQ(slot.getChannel(), channel);
    // A volume of -1 only asks for the current value.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    // A full pan halves the loudness: 0.5 x 0.5 = 0.25. With -1.2 taken as it is, the result would
    // be lower.
    EXPECT_FLOAT_EQ(slot.loudness(), 0.25f); // the pan kept to -1
    EXPECT_NE(Mix_UnregisterEffect(channel, &silentEffect), 0) << "restarted";
    SDL_Delay(400); // longer than the file: the slot loops
    EXPECT_TRUE(slot.isPlaying());
}

TEST_F(LoopSoundTest, ARequestTooQuietGivesUpTheSlotAndTellsItsHolder)
{
    struct Case {
        float volume;
        float pan;
        bool keeps;
    };
    // The limit is a loudness of 0.1, itself still kept. A full pan to either side halves the
    // volume: 0.2 gives 0.1 and stays, 0.19 gives 0.095 and goes.
    const Case cases[] = {{0.1f, 0.0f, true}, {0.2f, 1.0f, true}, {0.09f, 0.0f, false}, {0.19f, -1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pan " << c.pan);
        auto hum = loop(1);
        User user;
        ASSERT_EQ(user.ask(*hum, 1.0f), 0);
        user.ask(*hum, c.volume, c.pan);
        EXPECT_EQ(user.slot, c.keeps ? 0 : LoopSound::noSlot);
        EXPECT_EQ(hum->getSlot(0).isPlaying(), c.keeps);
        // The braces make a vector holding the single slot number 0; parentheses would make an
        // empty one.
        EXPECT_EQ(user.released, c.keeps ? std::vector<int>{} : std::vector<int>{0});
    }
}

TEST_F(LoopSoundTest, AQuietFirstRequestGetsNoSlotAndTellsNobody)
{
    auto hum = loop(1);
    User user;
    EXPECT_EQ(user.ask(*hum, 0.05f), LoopSound::noSlot);
    EXPECT_FALSE(hum->getSlot(0).isPlaying());
    // A user that held nothing has nothing to lose, so the refusal comes as the return value
    // alone.
    EXPECT_TRUE(user.released.empty());
}

TEST_F(LoopSoundTest, StoppingTellsEachHolderOnce)
{
    auto hum = loop(3);
    User first, second;
    ASSERT_EQ(first.ask(*hum, 1.0f), 0);
    ASSERT_EQ(second.ask(*hum, 1.0f), 1);

    hum->stop(0);
    EXPECT_EQ(first.released, std::vector<int>{0});
    EXPECT_FALSE(hum->getSlot(0).isPlaying());
    // Slot 0 is already free and its former user must not be told again; only the second holder
    // is.
    hum->stopAll();
    EXPECT_EQ(first.released, std::vector<int>{0});
    EXPECT_EQ(second.released, std::vector<int>{1});
    for (int slot = 0; slot < hum->getSlotCount(); ++slot) {
        EXPECT_FALSE(hum->getSlot(slot).isPlaying());
        EXPECT_EQ(hum->getSlot(slot).getUser(), nullptr);
    }
    // Stopped slots can be handed out again, starting from the lowest.
    EXPECT_EQ(first.ask(*hum, 1.0f), 0);
}

TEST_F(LoopSoundTest, SlotNumbersOutOfRangeAreIgnored)
{
    auto hum = loop(2);
    User user;
    ASSERT_EQ(user.ask(*hum, 1.0f), 0);
    for (int slot : {-2, 2, 99}) {
        hum->stop(slot);
        // At 0.05 a request for a slot the user does hold would release it. With a number out of
        // range it must leave slot 0 alone.
        EXPECT_EQ(hum->play(0.05f, 0.0f, slot, &user), LoopSound::noSlot);
    }
    EXPECT_TRUE(user.released.empty());
    EXPECT_TRUE(hum->getSlot(0).isPlaying());
    // A request with a slot it cannot hold looks for a slot afresh.
    EXPECT_EQ(hum->play(1.0f, 0.0f, 7, &user), 1);
}

TEST_F(LoopSoundTest, ALoopSoundWithoutSlotsPlaysNothing)
{
    // A negative count is treated as none.
    for (int slots : {0, -4}) {
        auto hum = loop(slots);
        User user;
        EXPECT_EQ(hum->getSlotCount(), 0);
        EXPECT_EQ(user.ask(*hum, 1.0f), LoopSound::noSlot);
        hum->stop(0);
        hum->stopAll();
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
}

} // namespace
