// "soundeffects.xml" and the sample files it names: what the bank makes of good,
// missing and damaged data.
#include "gameplay/audio/sound_bank.h"

#include "gameplay/audio/loop_sound.h"
#include "gameplay/audio/loop_sound_sample.h"
#include "gameplay/audio/sound_effect.h"
#include "gameplay/audio/sound_sample.h"
#include "gameplay/settings/options.h"
#include "tests/gameplay/audio/audio_fixture.h"
#include "tests/support/log_capture.h"
#include "world/host/world_sounds.h"
#include "world/sound_user.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

// Each test writes its sample files into the fixture's folder, builds a bank over that folder, and
// then looks at the sounds and at what was logged.
class SoundBankTest : public AudioTest {
protected:
    // The bank reads the folder while it is being built, so sample files must be written, and any
    // LogCapture made, before this call. A second call in the same test overwrites the XML but
    // leaves the sample files in place.
    std::unique_ptr<SoundBank> bankOf(const std::string& xml)
    {
        writeText("soundeffects.xml", xml);
        return std::make_unique<SoundBank>(folder());
    }
};

// Keeps the channels it is told about in order, so a test can see both how often and with which
// numbers the loop sound let go of this user.
struct Released : LoopSoundUser {
    void onLoopSoundReleased(int channel) override { channels.push_back(channel); }
    std::vector<int> channels;
};

// The three samples take the three ways in turn: "both" has both files and takes the WAV,
// "onlyogg" falls through to the Ogg, and "absent" falls through to the silence.
TEST_F(SoundBankTest, SamplesAreTakenAsWavThenOggThenSilence)
{
    writeSound("both.wav");
    writeSound("both.ogg");
    writeSound("onlyogg.ogg"); // the mixer tells WAV from Ogg by content
    // Kept short so that it has run out by the end of the wait further down.
    writeSound("silence.wav", 50);
    LogCapture log;
    auto bank = bankOf("<sounds><sound name=\"x\"><sample filename=\"both\"/><sample filename=\"onlyogg\"/>"
                       "<sample filename=\"absent\"/></sound>"
                       "<loopsound name=\"hum\" filename=\"onlyogg\"/><loopsound name=\"gap\" filename=\"absent\"/>"
                       "</sounds>");
    SoundEffect* x = bank->findSound("x");
    ASSERT_NE(x, nullptr);
    ASSERT_EQ(x->getSampleCount(), 3);
    EXPECT_EQ(x->getSample(0).getLoadedPath(), folder() + "both.wav");
    EXPECT_EQ(x->getSample(1).getLoadedPath(), folder() + "onlyogg.ogg");
    EXPECT_EQ(x->getSample(2).getLoadedPath(), folder() + "silence.wav");
    EXPECT_TRUE(log.contains("pathnameWAV: " + folder() + "both.wav"));
    EXPECT_TRUE(log.contains("pathnameOGG: " + folder() + "onlyogg.ogg"));
    EXPECT_TRUE(log.contains("pathnameOGG: " + folder() + "absent.ogg"));
    EXPECT_TRUE(log.contains("silencePathname: " + folder() + "silence.wav"));
    // Falling back from one file to the next is normal and must not be reported as a failed load.
    EXPECT_FALSE(log.contains("load failed"));

    LoopSound* hum = bank->findLoopSound("hum");
    LoopSound* gap = bank->findLoopSound("gap");
    ASSERT_NE(hum, nullptr);
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(hum->getSlot(0).getLoadedPath(), folder() + "onlyogg.ogg");
    EXPECT_EQ(gap->getSlot(0).getLoadedPath(), folder() + "silence.wav");
    Released user;
    // Both loops start the same way, so the only difference seen after the wait is the file each
    // one loaded.
    hum->play(1.0f, 0.0f, LoopSound::noSlot, &user);
    gap->play(1.0f, 0.0f, LoopSound::noSlot, &user);
    SDL_Delay(300); // the silence standing in for a loop plays once
    EXPECT_TRUE(hum->getSlot(0).isPlaying());
    EXPECT_FALSE(gap->getSlot(0).isPlaying());
}

// With even the silence missing, the sounds must still be defined and found, so that code which
// plays them gets an object that does nothing rather than null.
TEST_F(SoundBankTest, WithoutAnySoundFileEverySoundIsSilent)
{
    LogCapture log;
    auto bank = bankOf("<sounds><sound name=\"puff\"><sample filename=\"puff\"/></sound>"
                       "<loopsound name=\"hum\" filename=\"hum\" num=\"2\"/></sounds>");
    EXPECT_TRUE(log.contains("silence load failed!!!"));
    SoundEffect* puff = bank->findSound("puff");
    LoopSound* hum = bank->findLoopSound("hum");
    ASSERT_NE(puff, nullptr);
    ASSERT_NE(hum, nullptr);
    puff->play(1.0f, 0.0f);
    EXPECT_FALSE(puff->isPlaying());
    Released user;
    hum->play(1.0f, 0.0f, LoopSound::noSlot, &user);
    // The loop has slots but nothing loaded to play, and stopping it must still work.
    bank->stopAllLoops();
    // Channel -1 makes the mixer count the playing channels over all of them.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SoundBankTest, ASampleFileThatDoesNotLoadPlaysNothing)
{
    // The file exists, so it is chosen by name, but it has no audio the mixer can read. The effect
    // stays defined and playing it does nothing.
    writeText("broken.wav", "RIFF but nothing more");
    LogCapture log;
    auto bank = bankOf("<sounds><sound name=\"x\"><sample filename=\"broken\"/></sound></sounds>");
    EXPECT_TRUE(log.contains("wav load failed!!!"));
    SoundEffect* x = bank->findSound("x");
    ASSERT_NE(x, nullptr);
    x->play(1.0f, 0.0f);
    EXPECT_FALSE(x->isPlaying());
}

TEST_F(SoundBankTest, AMissingOrDamagedFileGivesNoSounds)
{
    struct Case {
        const char* what;
        const char* text; // null: no file at all
    };
    // In the "cut off" case the sound element itself is complete and only the closing tag of the
    // root is missing. Still "puff" must not be found: a document that does not parse gives
    // nothing, not the part before the damage.
    const Case cases[] = {
        {"missing", nullptr},
        {"empty", ""},
        {"cut off", "<sounds><sound name=\"puff\"><sample filename=\"puff\"/>"},
        {"not XML", "\x7f\x45\x4c\x46\x01\x01"},
        {"only a comment", "<!-- sounds -->"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file of the previous case would otherwise still be there, and the "missing" case
        // needs the folder without one.
        std::remove((folder() + "soundeffects.xml").c_str());
        if (c.text)
            writeText("soundeffects.xml", c.text);
        LogCapture log;
        SoundBank bank(folder());
        EXPECT_EQ(bank.findSound("puff"), nullptr);
        EXPECT_EQ(bank.findLoopSound("puff"), nullptr);
        EXPECT_TRUE(log.contains("soundeffects.xml is missing or unreadable"));
        // Stopping the loops must also work on a bank that holds none.
        bank.stopAllLoops();
    }
}

TEST_F(SoundBankTest, ValuesThatDoNotParseKeepTheirDefaultsAndOthersAreKeptInRange)
{
    struct Case {
        const char* attributes;
        float volume;
        int slots;
        // Part of the message expected for this value.
        const char* logged; // null: nothing logged
    };
    // A value that cannot be read falls back to 1, while one that can be read but lies outside its
    // range moves to the nearest end. So "1000" slots become 16, but "99999999999" does not fit an
    // int and gives the default of 1 slot, not 16. Likewise volume "7" is cut to 1 and "-2" raised
    // to 0, while "1e999" is too large for a float and counts as unreadable.
    const Case cases[] = {
        {"volume=\"0.25\" num=\"3\"", 0.25f, 3, nullptr},
        {"volume=\"loud\"", 1.0f, 1, "is not"},
        {"volume=\"7\"", 1.0f, 1, "kept to 1"},
        {"volume=\"-2\"", 0.0f, 1, "kept to 0"},
        {"volume=\"1e999\"", 1.0f, 1, "is not"},
        {"num=\"many\"", 1.0f, 1, "is not"},
        {"num=\"99999999999\"", 1.0f, 1, "is not"},
        {"num=\"1000\"", 1.0f, 16, "kept to 16"},
        {"num=\"-3\"", 1.0f, 0, "kept to 0"},
        {"num=\"0\"", 1.0f, 0, "no slots"},
    };
    writeSound("s.wav");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        LogCapture log;
        // The same attributes go on a sample and on a loopsound, so one row checks that both read
        // the volume alike. The slot count is looked at on the loop only.
        const std::string a = c.attributes;
        auto bank = bankOf("<sounds><sound name=\"x\"><sample filename=\"s\" " + a + "/></sound>" +
                           "<loopsound name=\"hum\" filename=\"s\" " + a + "/></sounds>");
        SoundEffect* x = bank->findSound("x");
        LoopSound* hum = bank->findLoopSound("hum");
        ASSERT_NE(x, nullptr);
        ASSERT_NE(hum, nullptr);
        EXPECT_FLOAT_EQ(x->getSample(0).getBaseVolume(), c.volume);
        EXPECT_FLOAT_EQ(hum->getBaseVolume(), c.volume);
        EXPECT_EQ(hum->getSlotCount(), c.slots);
        // Loading also logs the sample paths, so a good row cannot expect an empty log. It only
        // expects no message starting with the XML file's name.
        if (c.logged)
            EXPECT_TRUE(log.contains(c.logged));
        else
            EXPECT_FALSE(log.contains("soundeffects.xml:"));
    }
}

// Each element lacks one thing, and the skipping goes no further than it must: one bad sample does
// not cost the effect its good one.
TEST_F(SoundBankTest, ElementsWithoutWhatTheyNeedAreSkipped)
{
    writeSound("ok.wav");
    writeSound("sub_ok.wav");
    LogCapture log;
    auto bank = bankOf("<sounds>"
                       "<sound><sample filename=\"ok\"/></sound>"
                       "<sound name=\"bare\"><sample volume=\"0.5\"/><sample filename=\"ok\"/></sound>"
                       "<sound name=\"empty\"/>"
                       "<loopsound name=\"nofile\"/><loopsound filename=\"ok\"/>"
                       "<music name=\"song\"/>"
                       "</sounds>");
    SoundEffect* bare = bank->findSound("bare");
    ASSERT_NE(bare, nullptr);
    // The first sample has only a volume and is dropped, the second is kept: 1 of 2.
    EXPECT_EQ(bare->getSampleCount(), 1);
    // An effect with no samples is still defined, unlike a loopsound with no filename, which is
    // not found at all.
    ASSERT_NE(bank->findSound("empty"), nullptr);
    EXPECT_EQ(bank->findSound("empty")->getSampleCount(), 0);
    EXPECT_EQ(bank->findLoopSound("nofile"), nullptr);
    // The nameless sound must not end up in the bank under the empty name.
    EXPECT_EQ(bank->findSound(""), nullptr);
    EXPECT_TRUE(log.contains("a <sound> without a name"));
    EXPECT_TRUE(log.contains("a sample of sound \"bare\" has no filename"));
    EXPECT_TRUE(log.contains("loopsound \"nofile\" has no filename"));
    EXPECT_TRUE(log.contains("a <loopsound> without a name"));
    EXPECT_TRUE(log.contains("unknown element <music>"));
}

TEST_F(SoundBankTest, FileNamesThatLeaveTheSoundsFolderAreRefused)
{
    // Absolute paths in both slash styles, a drive letter, and steps to the parent folder.
    // "sub/../../ding" goes down one folder and up two, so it ends outside although it starts with
    // a harmless folder name.
    const char* const refused[] = {"/etc/passwd", "\\windows\\media\\ding", "C:\\sounds\\ding",
                                   "../ding",     "sub/../../ding",         ".."};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        LogCapture log;
        const std::string file = name;
        auto bank = bankOf("<sounds><sound name=\"x\"><sample filename=\"" + file + "\"/></sound>" +
                           "<loopsound name=\"hum\" filename=\"" + file + "\"/></sounds>");
        ASSERT_NE(bank->findSound("x"), nullptr);
        // Refusing the file drops the sample but keeps the effect, whereas the loopsound, which
        // has nothing but that file, is dropped whole.
        EXPECT_EQ(bank->findSound("x")->getSampleCount(), 0);
        EXPECT_EQ(bank->findLoopSound("hum"), nullptr);
        // One message for the sample and one for the loopsound.
        EXPECT_EQ(log.count("refused"), 2);
    }
}

TEST_F(SoundBankTest, ASecondDefinitionReplacesTheFirst)
{
    writeSound("s.wav");
    LogCapture log;
    auto bank = bankOf("<sounds><sound name=\"x\"><sample filename=\"s\"/></sound>"
                       "<sound name=\"x\"><sample filename=\"s\"/><sample filename=\"s\"/></sound>"
                       "<loopsound name=\"hum\" filename=\"s\" num=\"1\"/>"
                       "<loopsound name=\"hum\" filename=\"s\" num=\"4\"/></sounds>");
    ASSERT_NE(bank->findSound("x"), nullptr);
    // The second definition has 2 samples. Adding them to the first one's would give 3.
    EXPECT_EQ(bank->findSound("x")->getSampleCount(), 2);
    ASSERT_NE(bank->findLoopSound("hum"), nullptr);
    EXPECT_EQ(bank->findLoopSound("hum")->getSlotCount(), 4);
    EXPECT_TRUE(log.contains("sound \"x\" is defined again"));
    EXPECT_TRUE(log.contains("loopsound \"hum\" is defined again"));
}

// The bank takes the volume from the settings when it is built and again in updateVolume. A change
// of the setting in between has no effect on it.
TEST_F(SoundBankTest, TheMasterVolumeIsTheSettingsEffectVolumeWhenAsked)
{
    writeSound("s.wav");
    // Set before the bank is built, because that is when the bank first reads it.
    Options::instance()->setEffectVolume(0.5);
    auto bank = bankOf("<sounds><sound name=\"x\"><sample filename=\"s\"/></sound></sounds>");
    EXPECT_DOUBLE_EQ(bank->getMasterVolume(), 0.5);
    SoundSample& sample = bank->findSound("x")->getSample(0);
    sample.play(1.0f, 0.0f);
    // A volume of -1 asks the mixer for the channel's volume without changing it. Base and request
    // are both 1, so the master volume alone gives 64 of 128.
    EXPECT_EQ(Mix_Volume(sample.getChannel(), -1), MIX_MAX_VOLUME / 2);

    Options::instance()->setEffectVolume(0.25);
    // The setting is already 0.25, but the bank keeps 0.5 until it is told to update.
    EXPECT_DOUBLE_EQ(bank->getMasterVolume(), 0.5);
    bank->updateVolume();
    EXPECT_DOUBLE_EQ(bank->getMasterVolume(), 0.25);
    // Played again so that the channel gets its volume from the new master volume, now 32 of 128.
    sample.play(1.0f, 0.0f);
    EXPECT_EQ(Mix_Volume(sample.getChannel(), -1), MIX_MAX_VOLUME / 4);

    // A setting far above the range must reach the bank as full volume, not as 12.
    Options::instance()->setEffectVolume(12.0);
    bank->updateVolume();
    EXPECT_DOUBLE_EQ(bank->getMasterVolume(), 1.0);
}

TEST_F(SoundBankTest, TheWorldFindsItsSoundsInTheBankWhileTheBankLives)
{
    writeSound("s.wav");
    auto bank = bankOf("<sounds><sound name=\"puff\"><sample filename=\"s\"/></sound>"
                       "<loopsound name=\"hum\" filename=\"s\"/></sounds>");
    // Building the bank is enough to make it the one the world asks; no further call is needed.
    EXPECT_EQ(WorldSounds::current(), bank.get());
    EXPECT_EQ(WorldSounds::current()->findSound("puff"), bank->findSound("puff"));
    EXPECT_EQ(WorldSounds::current()->findLoopSound("hum"), bank->findLoopSound("hum"));
    // Effects and loops are looked up separately, so a loop's name finds no effect.
    EXPECT_EQ(WorldSounds::current()->findSound("hum"), nullptr);
    bank.reset();
    // After the bank is gone current() still gives an object that can be asked, and it finds
    // nothing. The world needs no null check before a lookup.
    EXPECT_EQ(WorldSounds::current()->findSound("puff"), nullptr);
}

// Three holders over two loop sounds: "a" has a slot for each of its two users, and "b" has one
// slot for the third.
TEST_F(SoundBankTest, StoppingAllLoopsTellsEveryHolder)
{
    writeSound("s.wav");
    auto bank = bankOf("<sounds><loopsound name=\"a\" filename=\"s\" num=\"2\"/>"
                       "<loopsound name=\"b\" filename=\"s\"/></sounds>");
    Released one, two, three;
    bank->findLoopSound("a")->play(1.0f, 0.0f, LoopSound::noSlot, &one);
    bank->findLoopSound("a")->play(1.0f, 0.0f, LoopSound::noSlot, &two);
    bank->findLoopSound("b")->play(1.0f, 0.0f, LoopSound::noSlot, &three);
    bank->stopAllLoops();
    // The number a holder is told is the slot within its own loop sound, counted from 0. That is
    // why the users of "a" get 0 and 1 and the user of "b" gets 0 again. Each list has exactly one
    // entry, so no holder is told twice.
    EXPECT_EQ(one.channels, std::vector<int>{0});
    EXPECT_EQ(two.channels, std::vector<int>{1});
    EXPECT_EQ(three.channels, std::vector<int>{0});
    EXPECT_EQ(Mix_Playing(-1), 0);
}

} // namespace
